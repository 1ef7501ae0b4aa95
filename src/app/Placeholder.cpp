namespace notarion_placeholder { int value = 0; }

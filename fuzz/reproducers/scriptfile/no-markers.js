* -text

<!-- fragment do sekcji HEAD -->x😀 góra
<!-- fragment do sekcji BODY -->y😀

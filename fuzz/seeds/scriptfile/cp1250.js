<!-- fragment do sekcji HEAD -->
<script>
function f(a) { return a; }
</script>
<!-- fragment do sekcji BODY -->
<p>Za¿ó³æ gê¶l± ja¼ñ</p>

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs built-in scripts generated with hostile parameter values (quotes, backslashes, an end tag,
# markup, an entity, Polish letters) in a desktop Chromium, headless, and reports console errors
# and whether each page shows the value as typed. Needs the Debian package chromium.
# Usage: scripts/check-hostile-values-in-chromium.py [path to notarion]
import json, os, re, subprocess, sys, tempfile, html

NOTARION = sys.argv[1] if len(sys.argv) > 1 else './build/notarion'
TIME_OF_DAY = ['EDT_Przed5', 'EDT_PRzed8', 'EDT_Przed12', 'EDT_Przed18', 'EDT_Po18']
SCRIPTS = [
    ('jump list', 0, lambda v: [f'Edit_Lista_Opis={v}', f'Edit_Lista_Przycisk={v}', f'LST_Odnosnik={v}|{v}'],
     "(o => [o[0].text, o[2].text, o[2].value, document.selecter.elements[1].value])(document.selecter.select1.options)"),
    ('scroll in a field', 1, lambda v: [f'EDT_Scroll2={v}'],
     "(clearTimeout(id), position = 0, marquee(), clearTimeout(id), [document.marqueeform.marquee.value.substr(21, VV.length)])"),
    ('navigator', 3, lambda v: [f'LST_URLe={v}'],
     "(e => [new Function('var location; ' + e[1].getAttribute('onclick') + '; return location')()])(document.History.elements)"),
    ('random quotes', 12, lambda v: [f'LST_Odnosnik={v}|{v}'],
     "[document.querySelector('dt i').textContent, document.querySelector('dd').textContent.replace(/^-- /, '').replace(/\\n$/, '')]"),
    ('headliner', 34, lambda v: [f'EDT_HeadL_Name={v}', f'LST_HEadLiner={v}|{v}|Static|{v}|1000'],
     "[document.formDisplay.buttonFace.defaultValue, lines[1].text, lines[1].url, lines[1].frame]"),
    ('time of day', 10, lambda v: [f'{c}={v}' for c in TIME_OF_DAY], "[document.body.innerText.trim()]"),
    ('controlled scroll', 11, lambda v: [f'{c}={v}' for c in TIME_OF_DAY],
     "[...[...document.forms[0].elements].slice(1).map(e => e.value)]"),
    ('message box', 21, lambda v: [f'{c}={v}' for c in TIME_OF_DAY],
     "(b => { let said; window.alert = m => said = m; b.click(); return [b.value.slice(1, -1), said.slice(1, -1)]; })(document.forms[0].elements[0])"),
    ('weekday', 22, lambda v: [f'{c}={v}' for c in ['EDT_Poniedzialek', 'EDT_Wtorek', 'EDT_Sroda', 'EDT_Czwartek', 'EDT_Piatek', 'EDT_Weekend']],
     "[document.body.innerText.trim()]"),
    ('mail button', 25, lambda v: [f'{c}={v}' for c in TIME_OF_DAY],
     "(b => [b.value, [new Function('var parent = {location: {}}; ' + b.getAttribute('onclick') + '; return parent.location.href')(), 'mailto:' + V]])(document.forms[0].elements[0])"),
    ('cool scroll', 31, lambda v: [f'{c}={v}' for c in TIME_OF_DAY],
     "[...[...document.getElementById('textw').childNodes].filter(n => n.nodeType == 3).map(n => n.textContent.trim())]"),
    ('days left', 33, lambda v: [f'EDT_AnimTekst={v}'],
     "[document.body.innerText.trim().replace('January 1, 2000 - ', '')]"),
]
VALUES = [('double quote', 'a"b'), ('apostrophe', "it's me"), ('backslash', 'C:\\new\\table'),
          ('trailing backslash', 'end\\'), ('script end tag', 'x</SCRIPT>y'), ('markup', 'a <b>bold</b> word'),
          ('entity', '&amp;'), ('Polish letters', 'Zażółć gęślą jaźń')]

def page(fragments, value, probe):
    catcher = ('<script>var __errors = []; window.onerror = function (m) { __errors.push(String(m)); };'
               ' window.confirm = function () { return false; };</script>')
    report = ('<script>setTimeout(function () { var r; try { var V = %s, VV = V; r = (%s).map(s => Array.isArray(s) ? s : [s, V]); }'
              ' catch (e) { __errors.push("probe: " + e); r = []; }'
              ' var d = document.createElement("pre"); d.id = "__result";'
              ' d.textContent = JSON.stringify({errors: __errors, shown: r}); document.documentElement.appendChild(d); }, 300);</script>'
              % (json.dumps(value).replace('</', '<\\/'), probe))
    return ('<HTML><HEAD>' + catcher + fragments['head'] + '</HEAD><BODY>' + fragments['body'] + report
            + '</BODY></HTML>')

failures = 0
total = 0
with tempfile.TemporaryDirectory() as tmp:
    for name, index, settings, probe in SCRIPTS:
        for vname, value in VALUES:
            if ';' in value and any(x.startswith('LST_') and '|' in x for x in settings('x')):
                continue  # the command line separates list rows with ";"
            args = [NOTARION, '--generate', str(index)]
            for s in settings(value):
                args += ['--set', s]
            out = subprocess.run(args, capture_output=True, text=True)
            if out.returncode != 0:
                print(f'{name}, {vname}: generate failed: {out.stderr.strip()}'); failures += 1; continue
            path = os.path.join(tmp, 'page.html')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(page(json.loads(out.stdout), value, probe))
            profile = tempfile.mkdtemp(dir=tmp)
            run = subprocess.run(['chromium', '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                                  '--no-first-run', '--disable-background-networking', '--disable-component-update',
                                  '--disable-sync', f'--user-data-dir={profile}', '--virtual-time-budget=1000',
                                  '--dump-dom', 'file://' + path], capture_output=True, text=True, timeout=60)
            total += 1
            m = re.search(r'<pre id="__result">(.*?)</pre>', run.stdout, re.S)
            if not m:
                print(f'{name}, {vname}: no result (page broken)'); failures += 1; continue
            result = json.loads(html.unescape(m.group(1)))
            bad = [p for p in result['shown'] if p[0] != p[1]]
            if result['errors'] or bad or not result['shown']:
                failures += 1
                print(f'{name}, {vname}: errors={result["errors"]} mismatches={bad}')
print(f'{total - failures} of {total} pages ran clean and showed the value as typed')
sys.exit(1 if failures else 0)

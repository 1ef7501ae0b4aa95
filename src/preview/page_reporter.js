// SPDX-License-Identifier: GPL-3.0-or-later
// Put into every previewed page and its frames and pop-ups before their own scripts run: tells
// the editor's console what the engine's messages leave out (the column of an error, where code
// given as text came from, files that failed to load). Its reports go through the page's
// console as one line each, the marker and a JSON object.
(function () {
  'use strict';
  var log = console.log.bind(console);
  var stringify = JSON.stringify;
  var marker = '\u0001notarion:';
  var report = function (fields) { log(marker + stringify(fields)); };
  // Code that setTimeout or setInterval were given as text failed: reported on its way out,
  // since the engine tells the listener below nothing about it but "Script error.".
  var textFailed = false;

  var stackOf = function (error) {
    try { return error && typeof error.stack === 'string' ? error.stack : ''; } catch (e) { return ''; }
  };

  ['setTimeout', 'setInterval'].forEach(function (name) {
    var original = window[name];
    if (typeof original !== 'function')
      return;
    window[name] = function (code) {
      if (typeof code !== 'string')
        return original.apply(this, arguments);
      var site = stackOf(new Error());
      var text = code;
      var args = Array.prototype.slice.call(arguments);
      // Run as the engine runs a string: a global script, its own "this" the window.
      args[0] = function () {
        try {
          (0, eval)(text);
        } catch (e) {
          var message;
          try { message = String(e); } catch (e2) { message = typeof e; }
          report({kind: 'error', message: 'Uncaught ' + message, stack: stackOf(e), code: name, site: site});
          textFailed = true;
          throw e;
        }
      };
      return original.apply(this, args);
    };
  });

  window.addEventListener('error', function (event) {
    if (event instanceof ErrorEvent) {
      if (!textFailed)
        report({kind: 'error', message: event.message, url: event.filename,
                line: event.lineno, column: event.colno, stack: stackOf(event.error)});
      textFailed = false;
      // Reported here with its column: the engine's own line about it would say it again.
      event.preventDefault();
      return;
    }
    var target = event.target;
    if (!target || target === window || !target.tagName)
      return;
    var url = target.currentSrc || target.src || target.href || '';
    if (url)
      report({kind: 'load', url: String(url), tag: target.tagName});
  }, true);
})();

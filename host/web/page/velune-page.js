// The page around the game: it checks what the browser offers, shows the
// download, mounts the save folder from IndexedDB before the game starts,
// writes saves back to IndexedDB whenever the game saves, turns the tab's
// lifecycle into the game's background and foreground, and makes F11 the
// browser's full screen.
//   ?lang=ja|en|zh-Hans   the game's language (else the browser's)
//   ?seed=N               the game's random seed (tests)
(function () {
  'use strict';

  // [SECTION] Messages, in the player's language
  var messages = {
    ja: {
      noWasm: 'このブラウザは WebAssembly に対応していないため、Velune を遊べません。\n' +
        '新しい Chrome、Firefox、Safari、Edge でお試しください。',
      noStorage: 'このブラウザではゲームの記録を保存できないため、Velune を始められません。\n' +
        'プライベートブラウズを終えるか、このサイトにデータの保存を許可してください。',
      failed: 'Velune を読み込めませんでした。ページを再読み込みしてください。'
    },
    en: {
      noWasm: "Velune can't run in this browser: it doesn't support WebAssembly.\n" +
        'Please try a recent Chrome, Firefox, Safari or Edge.',
      noStorage: "Velune can't start, because this browser won't let the page keep your game.\n" +
        'Leave private browsing, or allow this site to store data.',
      failed: "Velune couldn't load. Please reload the page."
    },
    zh: {
      noWasm: '此浏览器不支持 WebAssembly，无法运行 Velune。\n请换用较新的 Chrome、Firefox、Safari 或 Edge。',
      noStorage: '此浏览器不允许页面保存游戏进度，Velune 无法启动。\n请退出无痕浏览，或允许本网站存储数据。',
      failed: 'Velune 加载失败，请刷新页面。'
    }
  };

  var query = new URLSearchParams(window.location.search);
  var asked = query.get('lang');
  var language = ['ja', 'en', 'zh-Hans'].indexOf(asked) >= 0 ? asked : '';
  var browserLanguage = (navigator.language || 'en').toLowerCase();
  var messageLanguage = (language || browserLanguage).slice(0, 2);
  var text = messages[messageLanguage] || messages.en;
  document.documentElement.lang = messageLanguage;

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var started = false;

  function showMessage(message) {
    loading.hidden = true;
    var box = document.getElementById('message');
    box.textContent = message;
    box.hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage(text.noWasm);
    return;
  }
  // A browser that refuses the page its storage may throw on the very look.
  function hasStorage() {
    try {
      return Boolean(window.indexedDB && window.localStorage);
    } catch (e) {
      return false;
    }
  }
  if (!hasStorage()) {
    showMessage(text.noStorage);
    return;
  }

  // [SECTION] Saves in IndexedDB
  var saveDir = '/velune';
  var storing = false;
  var storeAgain = false;
  var status = { firstFrameMs: null, savesStored: 0, failed: null };
  window.velunePage = status;

  // The save itself is kept at once, in this same turn: IndexedDB (through
  // IDBFS) is asynchronous, and a page reloaded or closed right after a save
  // can go before its transaction is done — the play since the last full
  // sync was lost that way. So the store file is also written to
  // localStorage, which is synchronous, and put into IDBFS's database in a
  // transaction begun now; the rest (backups, logs) follows in a full sync.
  // On the next load the newer of the two wins.
  var mirrorPrefix = 'velune-save:';

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  function fromBase64(text) {
    var raw = atob(text);
    var bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  function storeFileNow(file) {
    var FS = Module.FS;
    var stat, contents;
    try {
      stat = FS.stat(file);
      contents = FS.readFile(file);
    } catch (e) {
      return;
    }
    try {
      localStorage.setItem(mirrorPrefix + file, JSON.stringify({time: stat.mtime.getTime(), data: toBase64(contents)}));
    } catch (e) {
      console.warn('velune: the save could not be mirrored in localStorage: ' + e);
    }
    var db = FS.filesystems.IDBFS.dbs[saveDir];
    if (!db) return;
    var transaction = db.transaction(['FILE_DATA'], 'readwrite');
    transaction.objectStore('FILE_DATA').put({timestamp: stat.mtime, mode: stat.mode, contents: contents}, file);
    if (transaction.commit) transaction.commit();
  }

  // After IDBFS loaded: a mirrored save newer than the file wins.
  function restoreMirroredSaves() {
    var FS = Module.FS;
    for (var i = 0; i < localStorage.length; ++i) {
      var key = localStorage.key(i);
      if (key.indexOf(mirrorPrefix) !== 0) continue;
      var file = key.slice(mirrorPrefix.length);
      try {
        var kept = JSON.parse(localStorage.getItem(key));
        var onDisk = null;
        try {
          onDisk = FS.stat(file).mtime.getTime();
        } catch (e) { /* not in IndexedDB yet */ }
        if (onDisk !== null && onDisk >= kept.time) continue;
        FS.writeFile(file, fromBase64(kept.data));
        FS.utime(file, kept.time, kept.time);
      } catch (e) {
        console.warn('velune: a mirrored save could not be read back: ' + e);
      }
    }
  }

  function syncEverything() {
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = true;
    Module.FS.syncfs(false, function (error) {
      storing = false;
      if (error) console.error('velune: the save could not be written to the browser\'s storage: ' + error);
      else status.savesStored += 1;
      if (storeAgain) {
        storeAgain = false;
        syncEverything();
      }
    });
  }

  function storeSaves(storeFile) {
    storeFileNow(storeFile);
    syncEverything();
  }

  // Before main: the folder holds what IndexedDB kept, so the game loads its save.
  function mountSaves() {
    var FS = Module.FS;
    FS.mkdir(saveDir);
    FS.mount(FS.filesystems.IDBFS, {}, saveDir);
    Module.addRunDependency('velune-saves');
    FS.syncfs(true, function (error) {
      if (error) {
        status.failed = 'storage';
        showMessage(text.noStorage);
        return;
      }
      restoreMirroredSaves();
      Module.removeRunDependency('velune-saves');
    });
    if (webglOnTheProcessor()) Module.ENV.SDL_RENDER_DRIVER = 'software';
    // The game reads its language from the locale, as on the desktop.
    Module.ENV.LANG = (navigator.language || 'en').replace('-', '_') + '.UTF-8';
  }

  // Where WebGL is drawn by the processor (no GPU, or none the browser
  // trusts), SDL's own software renderer costs a fraction of it: the
  // desktop's rule for OpenGL on the processor.
  function webglOnTheProcessor() {
    try {
      var gl = document.createElement('canvas').getContext('webgl');
      if (!gl) return true;
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
      var lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return /SwiftShader|llvmpipe|softpipe|software/i.test(name);
    } catch (e) {
      return false;
    }
  }

  // [SECTION] The module
  var args = ['--writable-dir', saveDir, '--data-dir', '/data'];
  if (language) args.push('--language', language);
  var seed = query.get('seed');
  if (seed && /^[0-9]+$/.test(seed)) args.push('--seed', seed);
  // The browser's wish for less motion is the game's default; the
  // notebook's own switch, once used, wins over it.
  if (window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches) {
    args.push('--reduced-motion');
  }

  var Module = window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountSaves],
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    // The content's download, as file_packager reports it: "... (loaded/total)".
    setStatus: function (message) {
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(message || '');
      if (parts) fill.style.width = Math.min(100, 100 * parts[1] / parts[2]) + '%';
    },
    onAbort: function () {
      status.failed = 'abort';
      showMessage(text.failed);
    },
    veluneStoreSaves: storeSaves,
    // Share and store pages open in a new tab; the game gets its share
    // boost when the player comes back to this one. 0: the browser refused.
    veluneOpenPage: function (url) {
      var opened = window.open(url, '_blank');
      if (!opened) return 0;
      opened.opener = null;
      return 1;
    },
    veluneFirstFrame: function () {
      started = true;
      status.firstFrameMs = performance.now();
      fill.style.width = '100%';
      loading.hidden = true;
      canvas.focus();
    }
  };

  // [SECTION] The tab's lifecycle and keys
  function toBackground() {
    if (started) Module._velune_web_enter_background();
  }
  function toForeground() {
    if (started) Module._velune_web_enter_foreground();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') toBackground();
    else toForeground();
  });
  window.addEventListener('pagehide', toBackground);
  window.addEventListener('pageshow', function (event) {
    if (event.persisted) toForeground();
  });
  // The browser's full screen must be asked for in the key's own handler.
  document.addEventListener('keydown', function (event) {
    if (event.key !== 'F11') return;
    event.preventDefault();
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(function () {});
  }, true);

  // [SECTION] Loading: the content's loader first, then the game
  function load(src, next) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;
    script.onerror = function () {
      status.failed = 'download';
      showMessage(text.failed);
    };
    if (next) script.onload = next;
    document.body.appendChild(script);
  }
  load('velune-data.js');
  load('velune.js');
})();

// The page's side of the platform, run before the game starts (linked in with --pre-js).
//
// The data folder (SDL's /libsdl/...: the preference database, saved pictures) lives in
// memory while the game runs and is kept in IndexedDB: read back before main starts, and
// written after every change, at the end of the task that made it. The copy is taken in one
// go between two frames, so what is stored is always a state the game left complete.
//
// Sound: browsers start an audio context suspended until the player touches the page; the
// first touch, click or key resumes it. A hidden tab suspends it, a shown one resumes it, and
// so does a second with nothing playing (the game's mixer mixes nothing then, and the page's
// main thread no longer runs its callbacks); a sound starting resumes it at once.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  var DATA_ROOT = '/libsdl';
  var DB_NAME = 'saguaro';
  var STORE = 'files';
  var scheduled = false;
  var database = null; // one connection, so the copies are stored in the order they were taken

  function openDatabase(done) {
    if (database) return done(database);
    var request;
    try {
      request = indexedDB.open(DB_NAME, 1);
    } catch (e) {
      return done(null);
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(STORE); };
    request.onsuccess = function () {
      database = request.result;
      done(database);
    };
    request.onerror = function () {
      console.warn('saguaro: IndexedDB is not available; progress lasts this visit only');
      done(null);
    };
  }

  // Every file under the folder, by path, read now.
  function snapshot(path, files) {
    var names = FS.readdir(path);
    for (var i = 0; i < names.length; ++i) {
      if (names[i] === '.' || names[i] === '..') continue;
      var full = path + '/' + names[i];
      var mode = FS.stat(full).mode;
      if (FS.isDir(mode)) snapshot(full, files);
      else if (FS.isFile(mode)) files[full] = FS.readFile(full);
    }
    return files;
  }

  function store() {
    scheduled = false;
    var files = snapshot(DATA_ROOT, {});
    openDatabase(function (db) {
      if (!db) return;
      var tx = db.transaction(STORE, 'readwrite');
      var os = tx.objectStore(STORE);
      os.clear();
      for (var path in files) os.put(files[path], path);
      tx.onerror = function () { console.warn('saguaro: could not keep the data folder: ' + tx.error); };
    });
  }

  function changed(path) {
    if (scheduled || typeof path !== 'string' || path.indexOf(DATA_ROOT + '/') !== 0) return;
    scheduled = true;
    setTimeout(store, 0);
  }

  function watchWrites() {
    function after(name, pathOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        changed(pathOf.apply(null, arguments));
        return result;
      };
    }
    var pathArgument = function (path) { return typeof path === 'string' ? path : path && path.path; };
    after('write', function (stream) { return stream && stream.path; });
    after('ftruncate', function (fd) { var s = FS.getStream(fd); return s && s.path; });
    after('truncate', pathArgument);
    after('unlink', pathArgument);
    after('rename', function (from, to) { return to; });
  }

  function restore() {
    FS.mkdirTree(DATA_ROOT);
    if (typeof indexedDB === 'undefined') return watchWrites();
    addRunDependency('saguaro-data');
    openDatabase(function (db) {
      if (!db) {
        watchWrites();
        return removeRunDependency('saguaro-data');
      }
      var tx = db.transaction(STORE, 'readonly');
      var cursorRequest = tx.objectStore(STORE).openCursor();
      cursorRequest.onsuccess = function () {
        var cursor = cursorRequest.result;
        if (!cursor) return;
        var path = String(cursor.key);
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, cursor.value);
        cursor.continue();
      };
      tx.oncomplete = tx.onerror = function () {
        watchWrites();
        removeRunDependency('saguaro-data');
      };
    });
  }

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  function watchSound() {
    var touched = false;
    var quietSeconds = 0;
    var resume = function () {
      var context = audioContext();
      quietSeconds = 0;
      if (context && context.state === 'suspended' && touched && !document.hidden) context.resume();
    };
    ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
      window.addEventListener(type, function () {
        touched = true;
        resume();
      }, true);
    });
    Module.saguaroSoundStarted = resume;
    document.addEventListener('visibilitychange', function () {
      var context = audioContext();
      if (!context) return;
      if (document.hidden) context.suspend();
      else resume();
    });
    setInterval(function () {
      var context = audioContext();
      if (!context || context.state !== 'running' || !Module._SaguaroSoundsPlaying) return;
      if (Module._SaguaroSoundsPlaying()) quietSeconds = 0;
      else if (++quietSeconds >= 2) context.suspend();
    }, 1000);
  }

  Module.preRun = [].concat(Module.preRun || [], [restore]);
  if (typeof window !== 'undefined') watchSound();
})();

// The page's side of the platform, run before the game starts (linked in with --pre-js).
//
// The data folder (SDL's /libsdl/...: the preference database, saved pictures) lives in
// memory while the game runs and is kept in IndexedDB: read back before main starts, and
// written after every change, at the end of the task that made it. The copy is taken in one
// go between two frames, so what is stored is always a state the game left complete.
//
// The game's rendered pictures (its picture cache, PICTURES) are kept apart, in a database of
// their own, file by file: read back before main too, so a reload draws its first frame without
// rendering a picture; new and removed files are stored a second after the first of them, out
// of the first frame's way. A lost or damaged one costs only its rendering (the game checks each
// file it reads), and when the browser's quota is full they are dropped, so that they never
// keep a write of the progress out.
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
  var PICTURES = '/saguaro-pictures'; // the folder platform/web/UserFolders.cpp names
  var PICTURE_DB = 'saguaro-pictures';
  var PICTURE_NAME = /^[0-9a-f]{16}\.pixels$/;
  var PICTURE_DELAY_MS = 1000; // after the first change not yet stored
  var scheduled = false;
  // One connection per database, so that copies are stored in the order they were taken.
  var connections = {};
  var changedPictures = {}; // name: true, since the last time they were stored
  var pictureTimer = 0;
  var restoringPictures = false; // what is written then is kept already

  function openDatabase(name, done) {
    if (connections[name]) return done(connections[name]);
    var request;
    try {
      request = indexedDB.open(name, 1);
    } catch (e) {
      return done(null);
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(STORE); };
    request.onsuccess = function () {
      connections[name] = request.result;
      done(request.result);
    };
    request.onerror = function () { done(null); };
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
    openDatabase(DB_NAME, function (db) {
      if (!db) return;
      var tx = db.transaction(STORE, 'readwrite');
      var os = tx.objectStore(STORE);
      os.clear();
      for (var path in files) os.put(files[path], path);
      tx.onerror = function () { console.warn('saguaro: could not keep the data folder: ' + tx.error); };
    });
  }

  function storePictures() {
    clearTimeout(pictureTimer);
    pictureTimer = 0;
    var names = Object.keys(changedPictures);
    changedPictures = {};
    if (!names.length) return;
    openDatabase(PICTURE_DB, function (db) {
      if (!db) return;
      var tx = db.transaction(STORE, 'readwrite');
      var os = tx.objectStore(STORE);
      names.forEach(function (name) {
        var path = PICTURES + '/' + name;
        if (!FS.analyzePath(path).exists) return os.delete(name);
        os.put({ bytes: FS.readFile(path), time: FS.stat(path).mtime.getTime() }, name);
      });
      tx.onabort = function () {
        if (!tx.error || tx.error.name !== 'QuotaExceededError') return;
        console.warn('saguaro: the browser\'s storage is full; pictures are drawn again at every start');
        db.transaction(STORE, 'readwrite').objectStore(STORE).clear();
      };
    });
  }

  function changed(path) {
    if (typeof path !== 'string') return;
    var slash = path.lastIndexOf('/');
    if (path.substring(0, slash) === PICTURES && PICTURE_NAME.test(path.substring(slash + 1))) {
      if (restoringPictures) return;
      changedPictures[path.substring(slash + 1)] = true;
      if (!pictureTimer) pictureTimer = setTimeout(storePictures, PICTURE_DELAY_MS);
      return;
    }
    if (scheduled || path.indexOf(DATA_ROOT + '/') !== 0) return;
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
    openDatabase(DB_NAME, function (db) {
      if (!db) {
        console.warn('saguaro: IndexedDB is not available; progress lasts this visit only');
        watchWrites();
        return removeRunDependency('saguaro-data');
      }
      var tx = db.transaction(STORE, 'readonly');
      var cursorRequest = tx.objectStore(STORE).openCursor(), restored = false;
      cursorRequest.onsuccess = function () {
        var cursor = cursorRequest.result;
        if (!cursor) return;
        restored = true;
        var path = String(cursor.key);
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, cursor.value);
        cursor.continue();
      };
      tx.oncomplete = tx.onerror = function () {
        watchWrites();
        if (restored && Module.saguaroRestOfCode) {
          addRunDependency('saguaro-rest-of-code');
          Module.saguaroRestOfCode().then(function () { removeRunDependency('saguaro-rest-of-code'); });
        }
        removeRunDependency('saguaro-data');
      };
    });
  }

  function restorePictures() {
    FS.mkdirTree(PICTURES);
    Module.saguaroKeepsPictures = true;
    if (typeof indexedDB === 'undefined') return;
    addRunDependency('saguaro-pictures');
    var finished = false;
    var finish = function () {
      if (!finished) removeRunDependency('saguaro-pictures');
      finished = true;
    };
    openDatabase(PICTURE_DB, function (db) {
      if (!db) return finish();
      var tx = db.transaction(STORE, 'readonly');
      var os = tx.objectStore(STORE);
      var names = os.getAllKeys(), kept = os.getAll();
      tx.oncomplete = function () {
        restoringPictures = true;
        try {
          for (var i = 0; i < names.result.length; ++i) {
            var name = String(names.result[i]), picture = kept.result[i];
            if (!PICTURE_NAME.test(name) || !picture || !(picture.bytes instanceof Uint8Array)) continue;
            FS.writeFile(PICTURES + '/' + name, picture.bytes, { canOwn: true });
            FS.utime(PICTURES + '/' + name, picture.time, picture.time); // which were used last
          }
        } catch (e) {
          console.warn('saguaro: the kept pictures could not be read back: ' + e);
        } finally {
          restoringPictures = false;
          finish();
        }
      };
      tx.onerror = tx.onabort = finish;
    });
    // A tab put away may never come back: what waits is stored then.
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) storePictures();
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

  Module.preRun = [].concat(Module.preRun || [], [restore, restorePictures]);
  if (typeof window !== 'undefined') watchSound();
})();

// The page side of engine/platform/web/Browser.cpp, linked with --js-library.
//
// Saves live in the in-memory file system, where each write replaces its file atomically; the
// folder is mirrored to IndexedDB right after every write. One mirror runs at a time (each is a
// single IndexedDB transaction holding the whole folder), and a write that lands while one runs
// starts another when it ends, so the stored copy is always a complete, recent state.
//
// Only one tab plays at a time. It holds the Web Lock `skyward-saves` for as long as it plays and
// writes its own token under `skyward-owner` in localStorage. A second tab finds the lock taken
// and asks the page whether to play here instead; if so it steals the lock, writes its token and
// only then reads the stored saves. Reads and mirrors both run under a second lock,
// `skyward-saves-io`, and a mirror first checks that the token is still its tab's: so a stale
// tab's last write either lands before the new tab reads, or never, and a tab never writes over
// saves it did not read. The stale tab stops (its loop and its sound) and tells the page. A
// browser without Web Locks keeps the token alone: the newest tab owns the saves, and an older
// one stops at its next save instead of writing over them.
//
// Module.skywardStorage tells the page (and the browser test) how far the mirror has got:
// `persistent` once the stored files were loaded, `writes` counted, `stored` the writes that are
// safely in IndexedDB, `flushing` while a mirror runs, `error` the last failure, `stopped` once
// another tab took over, `persisted` what the browser answered when asked not to evict the saves.
mergeInto(LibraryManager.library, {
  $skywardLocks: {
    held: 'skyward-saves',
    io: 'skyward-saves-io',
    ownerKey: 'skyward-owner',
  },

  // Runs `work(done)` under the io lock, where the browser has Web Locks.
  $skywardWithIo__deps: ['$skywardLocks'],
  $skywardWithIo: function(work) {
    if (!navigator.locks) {
      work(function() {});
      return;
    }
    navigator.locks.request(skywardLocks.io, function() {
      return new Promise(function(resolve) { work(resolve); });
    }).catch(function(e) {
      console.error('Skyward: the saves could not be reached: ' + e);
    });
  },

  // Whether this tab still owns the saves (another tab may have taken them over).
  $skywardOwns__deps: ['$skywardLocks'],
  $skywardOwns: function(state) {
    if (state.stopped) return false;
    if (!state.token) return true;
    try {
      var owner = localStorage.getItem(skywardLocks.ownerKey);
      return owner === null || owner === state.token;
    } catch (e) {
      return true;  // no localStorage: the lock's own loss is what tells
    }
  },

  $skywardStop__deps: ['$Browser'],
  $skywardStop: function(state) {
    if (state.stopped) return;
    state.stopped = true;
    Browser.mainLoop.pause();
    var audio = Module['SDL2'] && Module['SDL2'].audioContext;
    if (audio && audio.state === 'running') audio.suspend();
    if (Module['onElsewhere']) Module['onElsewhere']();
  },

  $skywardMirror__deps: ['$FS', '$skywardWithIo', '$skywardOwns', '$skywardStop'],
  $skywardMirror: function(state) {
    var upTo = state.writes;
    state.flushing = true;
    skywardWithIo(function(done) {
      if (!skywardOwns(state)) {
        state.flushing = false;
        done();
        skywardStop(state);
        return;
      }
      FS.syncfs(false, function(error) {
        state.flushing = false;
        done();
        if (error) {
          state.error = String(error);
          console.error('Skyward: saving to the browser storage failed: ' + error);
        } else {
          state.stored = upTo;
        }
        if (state.writes > upTo) skywardMirror(state);
      });
    });
  },

  // Takes the saves for this tab (at once when no other tab has them, or when the player asks
  // to play here), then calls `then`.
  $skywardClaim__deps: ['$skywardLocks', '$skywardStop'],
  $skywardClaim: function(state, then) {
    var own = function() {
      state.token = String(Date.now()) + '-' + String(Math.random()).slice(2);
      try {
        localStorage.setItem(skywardLocks.ownerKey, state.token);
      } catch (e) {
        state.token = null;
      }
    };
    if (!navigator.locks) {
      // Without Web Locks the newest tab owns the saves: an older one stops at its next save.
      own();
      then();
      return;
    }
    var hold = function() {
      own();
      then();
      // Held until another tab takes it or this page goes away: let go as it unloads, so that a
      // reload finds it free.
      // A page brought back from the browser's back-forward cache no longer holds it: start afresh.
      window.addEventListener('pageshow', function(e) {
        if (e.persisted) location.reload();
      });
      return new Promise(function(release) { window.addEventListener('pagehide', release); });
    };
    var lost = function(e) {
      if (e && e.name === 'AbortError') {
        skywardStop(state);
      } else {
        console.error('Skyward: the saves could not be claimed: ' + e);
      }
    };
    // A reload may ask while the page before it still unloads: one more try a moment later
    // before the player is told.
    var tries = 0;
    var ask = function(lock) {
      if (lock) return hold();
      if (tries++ === 0) {
        setTimeout(function() { navigator.locks.request(skywardLocks.held, {ifAvailable: true}, ask).catch(lost); }, 800);
        return undefined;
      }
      state.elsewhere = true;
      var playHere = function() {
        state.elsewhere = false;
        navigator.locks.request(skywardLocks.held, {steal: true}, hold).catch(lost);
      };
      if (Module['onOpenElsewhere']) {
        Module['onOpenElsewhere'](playHere);
      } else {
        playHere();
      }
      return undefined;
    };
    navigator.locks.request(skywardLocks.held, {ifAvailable: true}, ask).catch(lost);
  },

  // Besides the file systems: two helpers SDL's own code calls, which its port would otherwise add.
  skyward_mount_data__deps: ['$FS', '$IDBFS', '$autoResumeAudioContext', '$dynCall', '$skywardClaim', '$skywardWithIo'],
  skyward_mount_data: function(folderPtr, ready) {
    var folder = UTF8ToString(folderPtr);
    var state = {folder: folder, loaded: false, persistent: false, writes: 0, stored: 0, flushing: false,
                 error: null, stopped: false, elsewhere: false, token: null, persisted: null};
    Module['skywardStorage'] = state;
    var start = function() {
      state.loaded = true;
      if (Module['onStorage']) Module['onStorage'](state);
      {{{ makeDynCall('v', 'ready') }}}();
    };
    try {
      FS.mkdir(folder);
    } catch (e) {
      // already there
    }
    var idb = null;
    try {
      idb = window.indexedDB || null;
    } catch (e) {
      idb = null;  // some browsers throw here when storage is switched off
    }
    if (!idb) {
      // The folder lives in memory for this visit.
      state.error = 'this browser has no IndexedDB';
      start();
      return;
    }
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      state.error = String(e);
      start();
      return;
    }
    skywardClaim(state, function() {
      // Asks the browser to keep the saves when it runs short of space.
      if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then(function(granted) { state.persisted = granted; },
                                         function() { state.persisted = false; });
      }
      // The stored files are copied in before the game reads any of them.
      skywardWithIo(function(done) {
        FS.syncfs(true, function(error) {
          done();
          if (error) {
            state.error = String(error);
            console.error('Skyward: the browser storage cannot be opened, progress will not be kept: ' + error);
          } else {
            state.persistent = true;
          }
          start();
        });
      });
    });
  },

  skyward_flush_data__deps: ['$skywardMirror'],
  skyward_flush_data: function() {
    var state = Module['skywardStorage'];
    if (!state) return;
    state.writes++;
    if (state.persistent && !state.flushing && !state.stopped) skywardMirror(state);
  },

  // Called by SDL's audio code with the context it made. Phones' browsers let a page start its
  // sound on a tap's end or a click rather than on its first touch, so every gesture tries
  // again until the context runs; a hidden page is quiet until the player comes back.
  $autoResumeAudioContext: function(ctx) {
    Module['skywardAudio'] = ctx;
    var wake = function() {
      var state = Module['skywardStorage'];
      if (ctx.state !== 'running' && !document.hidden && !(state && state.stopped)) {
        ctx.resume().catch(function() {});
      }
    };
    ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'mouseup', 'click', 'keydown', 'keyup']
        .forEach(function(name) { document.addEventListener(name, wake, true); });
    document.addEventListener('visibilitychange', function() {
      if (document.hidden) {
        if (ctx.state === 'running') ctx.suspend().catch(function() {});
      } else {
        wake();
      }
    });
  },

  skyward_first_frame: function() {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },

  skyward_quit: function() {
    if (Module['onQuit']) Module['onQuit']();
  },

  // Phones' browsers vibrate (most desktop ones and iOS do not, and answer false).
  skyward_vibrate: function(ms) {
    try {
      return navigator.vibrate && navigator.vibrate(ms) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // A flight keeps the screen on; the page takes the lock back when it is shown again.
  skyward_keep_awake: function(on) {
    if (Module['onKeepAwake']) Module['onKeepAwake'](!!on);
  },

  skyward_fail: function(whyPtr) {
    var why = UTF8ToString(whyPtr);
    console.error('Skyward: ' + why);
    if (Module['onFailure']) Module['onFailure'](why);
  },
});

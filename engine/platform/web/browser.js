// The page side of engine/platform/web/Browser.cpp, linked with --js-library.
//
// Saves live in the in-memory file system, where each write replaces its file atomically; the
// folder is mirrored to IndexedDB right after every write. One mirror runs at a time (each is a
// single IndexedDB transaction holding the whole folder), and a write that lands while one runs
// starts another when it ends, so the stored copy is always a complete, recent state.
//
// Module.skywardStorage tells the page (and the browser test) how far the mirror has got:
// `persistent` once the stored files were loaded, `writes` counted, `stored` the writes that are
// safely in IndexedDB, `flushing` while a mirror runs, `error` the last failure.
mergeInto(LibraryManager.library, {
  $skywardMirror__deps: ['$FS'],
  $skywardMirror: function(state) {
    var upTo = state.writes;
    state.flushing = true;
    FS.syncfs(false, function(error) {
      state.flushing = false;
      if (error) {
        state.error = String(error);
        console.error('Skyward: saving to the browser storage failed: ' + error);
      } else {
        state.stored = upTo;
      }
      if (state.writes > upTo) skywardMirror(state);
    });
  },

  // Besides the file systems: two helpers SDL's own code calls (it resumes the audio context on
  // the first touch, click or key, as browsers require), which its port would otherwise add.
  skyward_mount_data__deps: ['$FS', '$IDBFS', '$autoResumeAudioContext', '$dynCall'],
  skyward_mount_data: function(folderPtr, ready) {
    var folder = UTF8ToString(folderPtr);
    var state = {folder: folder, loaded: false, persistent: false, writes: 0, stored: 0, flushing: false, error: null};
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
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      state.error = String(e);
      start();
      return;
    }
    // The stored files are copied in before the game reads any of them.
    FS.syncfs(true, function(error) {
      if (error) {
        state.error = String(error);
        console.error('Skyward: the browser storage cannot be opened, progress will not be kept: ' + error);
      } else {
        state.persistent = true;
      }
      start();
    });
  },

  skyward_flush_data__deps: ['$skywardMirror'],
  skyward_flush_data: function() {
    var state = Module['skywardStorage'];
    if (!state) return;
    state.writes++;
    if (state.persistent && !state.flushing) skywardMirror(state);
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

  skyward_fail: function(whyPtr) {
    var why = UTF8ToString(whyPtr);
    console.error('Skyward: ' + why);
    if (Module['onFailure']) Module['onFailure'](why);
  },
});

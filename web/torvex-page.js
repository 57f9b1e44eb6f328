// The page around TORVEX: an 80x25 terminal scaled to the window, the program's keys and screen, and
// a new run of the program on a key or a tap once it has ended.
"use strict";

(() => {
  const FONT = '"TORVEX cp437", monospace';
  const COLUMNS = 80;
  const ROWS = 25;
  // Mode 0's light grey on black: what the screen shows before the program draws and after it ends.
  const THEME = { background: "#000000", foreground: "#aaaaaa", cursor: "#aaaaaa", cursorAccent: "#000000" };
  const MODIFIER_KEYS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock",
                                 "ScrollLock", "Fn", "FnLock", "Hyper", "Super", "Symbol", "SymbolLock"]);
  const MOD = { shift: 1, ctrl: 2, alt: 4, altGraph: 8 };

  // Figures that tests and the benchmark read: when the first frame was on screen, how long each key
  // took to be echoed (in the terminal's buffer, and painted), how many bells rang, and the runs of
  // the program with their exit statuses.
  const stats = { firstFrameMs: null, echoMs: [], echoParsedMs: [], bells: 0, runs: 0, exits: [] };
  window.torvexStats = stats;

  let term = null;
  let running = false;
  let wasmModule = null;
  const events = [];
  let wake = null;
  let keyAt = null;

  // ---- what the program calls (Module.torvexHost) ----------------------------------------------
  const host = {
    write(bytes) {
      term.write(bytes, afterWrite);
    },
    peekEvent() {
      return events.length ? events[0] : null;
    },
    takeEvent() {
      return events.shift() || null;
    },
    // Resolves once an event is queued, or after timeoutMs (negative: only on an event).
    waitEvent(timeoutMs) {
      if (events.length) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        wake = () => {
          wake = null;
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
        if (timeoutMs >= 0) timer = setTimeout(wake, timeoutMs);
      });
    },
  };

  function afterWrite() {
    if (stats.firstFrameMs === null) {
      performance.mark("torvex:first-write-parsed");
      // Parsed into the buffer now; on screen once the terminal has painted, in this animation frame.
      requestAnimationFrame(() => { if (stats.firstFrameMs === null) stats.firstFrameMs = performance.now(); });
    }
    if (keyAt !== null) {
      const t = keyAt;
      keyAt = null;
      stats.echoParsedMs.push(performance.now() - t);
      requestAnimationFrame(() => stats.echoMs.push(performance.now() - t));
    }
  }

  function queue(event) {
    events.push(event);
    if (wake) wake();
  }

  // ---- keys --------------------------------------------------------------------------------------
  // Key presses that the page maps itself; the rest (a touch keyboard's composed input, dead keys,
  // Cmd shortcuts) are left to the terminal, whose text reaches the program through onData.
  function isProgramKey(ev) {
    if (ev.isComposing || ev.keyCode === 229 || ev.metaKey) return false;
    if (ev.key === "Unidentified" || ev.key === "Dead" || ev.key === "Process") return false;
    return !MODIFIER_KEYS.has(ev.key);
  }

  function modsOf(ev) {
    return (ev.shiftKey ? MOD.shift : 0) | (ev.ctrlKey ? MOD.ctrl : 0) | (ev.altKey ? MOD.alt : 0) |
           (ev.getModifierState && ev.getModifierState("AltGraph") ? MOD.altGraph : 0);
  }

  function press(key, code, mods, repeat = false) {
    if (!running) {
      // A key still held from the last run does not start the next one.
      if (!repeat) start();
      return;
    }
    keyAt = performance.now();
    queue({ key, code, mods });
  }

  function onKeyEvent(ev) {
    if (!isProgramKey(ev)) return true;
    // The browser's own meaning of the key (Tab, F5, Ctrl+R) gives way to the program's.
    ev.preventDefault();
    if (ev.type === "keydown") {
      // A key with a physical position: a real keyboard is there, and the touch row is not needed.
      if (ev.code) showTouchRow(false);
      press(ev.key, ev.code, modsOf(ev), ev.repeat);
    }
    return false;
  }

  function onTerminalText(text) {
    if (!running) {
      start();
      return;
    }
    keyAt = performance.now();
    queue({ text: true, key: text, code: "", mods: 0 });
  }

  // ---- the touch row: Esc, arrows, Ins, Del, Ctrl+C where the device has only a touch screen ----
  function showTouchRow(shown) {
    const row = document.getElementById("keys");
    if (row.classList.contains("shown") === shown) return;
    row.classList.toggle("shown", shown);
    fit();
  }

  function setUpTouchRow() {
    const touchOnly = matchMedia("(any-pointer: coarse)").matches && !matchMedia("(any-pointer: fine)").matches;
    showTouchRow(touchOnly);
    for (const button of document.querySelectorAll("#keys button")) {
      // pointerdown, not click: the terminal keeps the focus, so the touch keyboard stays open.
      button.addEventListener("pointerdown", (ev) => {
        ev.preventDefault();
        press(button.dataset.key, button.dataset.code, button.dataset.ctrl ? MOD.ctrl : 0);
      });
    }
  }

  // ---- the grid stays 80x25; the cells grow or shrink with the window ----------------------------
  function fit() {
    if (!term) return;
    const box = document.getElementById("screen").getBoundingClientRect();
    const grid = term.element.querySelector(".xterm-screen").getBoundingClientRect();
    if (!grid.width || !grid.height) return;
    let size = term.options.fontSize * Math.min(box.width / grid.width, box.height / grid.height);
    size = Math.max(6, Math.floor(size * 2) / 2);
    if (size === term.options.fontSize) return;
    term.options.fontSize = size;
    // Rounding of the cell size may still leave it too large by a pixel: step down until it fits.
    for (let i = 0; i < 20; i++) {
      const now = term.element.querySelector(".xterm-screen").getBoundingClientRect();
      if ((now.width <= box.width && now.height <= box.height) || term.options.fontSize <= 6) break;
      term.options.fontSize -= 0.5;
    }
  }

  // The size at which the 80x25 cells fill the screen's box, from the font's own measures: the
  // terminal starts at it rather than being laid out twice.
  function startingFontSize() {
    const box = document.getElementById("screen").getBoundingClientRect();
    const probe = document.createElement("canvas").getContext("2d");
    probe.font = '100px "TORVEX cp437"';
    const m = probe.measureText("W");
    const width = m.width / 100;
    const height = (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) / 100;
    if (!width || !height || !box.width || !box.height) return 16;
    return Math.max(6, Math.floor(Math.min(box.width / (COLUMNS * width), box.height / (ROWS * height)) * 2) / 2);
  }

  // ---- runs of the program -------------------------------------------------------------------------
  function loadWasm() {
    return fetch("torvex.wasm")
      .then((r) => {
        if (!r.ok) throw new Error("torvex.wasm: " + r.status);
        return r.arrayBuffer();
      })
      .then((bytes) => WebAssembly.compile(bytes));
  }

  // Each run is a fresh instance of the program, so nothing of the last run is left over.
  function start() {
    running = true;
    events.length = 0;
    stats.runs += 1;
    term.reset();
    createTorvex({
      torvexHost: host,
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(wasmModule, imports).then((instance) => done(instance));
        return {};
      },
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
    })
      // The promise of an asynchronous call settles when main has returned: the program has ended.
      .then((program) => program.ccall("main", "number", ["number", "number"], [0, 0], { async: true }))
      .then((status) => ended(status), (error) => {
        console.error(error);
        ended(-1);
      });
  }

  // The last screen stays; the next key or tap starts the program again.
  function ended(status) {
    running = false;
    stats.exits.push(status);
  }

  async function main() {
    const compiled = loadWasm();
    await document.fonts.load('16px "TORVEX cp437"');
    performance.mark("torvex:font");
    setUpTouchRow();
    term = new Terminal({
      cols: COLUMNS,
      rows: ROWS,
      fontFamily: FONT,
      fontSize: startingFontSize(),
      lineHeight: 1,
      letterSpacing: 0,
      theme: THEME,
      scrollback: 0,
      cursorBlink: false,
      drawBoldTextInBrightColors: false,
      minimumContrastRatio: 1,
      customGlyphs: true,
    });
    window.term = term;
    term.open(document.getElementById("screen"));
    term.attachCustomKeyEventHandler(onKeyEvent);
    term.onData(onTerminalText);
    term.onBell(() => {
      stats.bells += 1;
      beep();
    });
    term.element.addEventListener("pointerup", () => {
      term.focus();
      if (!running) start();
    });
    fit();
    window.addEventListener("resize", fit);
    term.focus();
    performance.mark("torvex:terminal");
    wasmModule = await compiled;
    performance.mark("torvex:compiled");
    start();
  }

  // ---- the bell: a short tone, once the page may play sound ----------------------------------------
  let audio = null;
  function beep() {
    try {
      audio = audio || new AudioContext();
      if (audio.state !== "running") {
        audio.resume();
        return;
      }
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.type = "square";
      tone.frequency.value = 800;
      gain.gain.value = 0.05;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.15);
    } catch (e) {
      // A page without sound still works; the bell is only heard.
    }
  }

  main().catch((e) => {
    console.error(e);
    document.getElementById("screen").textContent = String(e);
  });
})();

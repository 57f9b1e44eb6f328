// The page around TORVEX: the program's 80x25 cells drawn as the page's own text, scaled to the
// window; the keys (a hidden text area takes them, and the soft keyboard's and input methods' text);
// copy and paste; the states around a run (loading, failure, the end); a phone's touch row; what a
// screen reader announces; the bell.
//
// window.torvex, for tests and for pages that embed this one:
//   rows()     the 25 rows as text, 80 characters each, as shown
//   cursor()   [row, column, shown]: 1-based, and whether the cursor is shown
//   focus()    gives the keyboard to the program
//   running    true while a run of the program is under way
"use strict";

(() => {
  const COLUMNS = 80;
  const ROWS = 25;
  const WORDS = 3; // per cell: the character (with the blink bit), the foreground, the background
  const BLINK = 1 << 24;
  const MODIFIER_KEYS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock",
                                 "ScrollLock", "Fn", "FnLock", "Hyper", "Super", "Symbol", "SymbolLock"]);
  const MOD = { shift: 1, ctrl: 2, alt: 4, altGraph: 8 };
  // The page's words, in the language chosen (index.html keeps the catalogues and the choice).
  const boot = window.torvexBoot;
  const say = boot.say;

  // Figures that tests and the benchmark read: when the first frame was drawn, how long each key
  // took to be painted and in how many animation frames, the bells asked and the tones played, and
  // the runs of the program with their exit statuses.
  const stats = { firstFrameMs: null, echoMs: [], echoFrames: [], bells: 0, tones: [], runs: 0, exits: [] };
  window.torvexStats = stats;

  const $ = (id) => document.getElementById(id);
  const grid = $("grid");
  const input = $("input");
  const cursorBox = $("cursor");
  const screen = $("screen");
  const statusLine = $("status");
  const announcer = $("announce");
  const linesBox = $("lines");
  const entryBox = $("entry");
  const singleFile = Boolean(window.torvexSingleFile);

  // loading: keys wait in the queue; running; ended: the next key or tap starts again; failed.
  let state = "loading";
  let wasmModule = null;
  const events = [];
  let wake = null;

  // ---- the grid ----------------------------------------------------------------------------------
  const wanted = new Uint32Array(COLUMNS * ROWS * WORDS); // the program's last frame
  const drawn = new Uint32Array(COLUMNS * ROWS * WORDS).fill(0xFFFFFFFF); // what the rows show
  const rowBoxes = [];
  let cursor = { row: 1, col: 1, shown: false, underline: false };
  let drawnCursor = null;
  let drawQueued = false;
  let keyAt = null; // when the oldest key not yet painted was pressed
  let keyFrame = null; // the timestamp of the first animation frame after it

  for (let r = 0; r < ROWS; r++) {
    const row = document.createElement("div");
    row.className = "row";
    row.setAttribute("aria-hidden", "true"); // the lines say the same, without the boxes
    grid.insertBefore(row, cursorBox);
    rowBoxes.push(row);
  }

  const hex = (rgb) => "#" + rgb.toString(16).padStart(6, "0");

  function rowText(words, r) {
    let s = "";
    for (let c = 0; c < COLUMNS; c++) s += String.fromCharCode(words[(r * COLUMNS + c) * WORDS] & 0xFFFF);
    return s;
  }

  // A row as runs of cells in the same colours; a blank joins any run of its background.
  const ESCAPES = { "&": "&amp;", "<": "&lt;", ">": "&gt;" };
  const escapeHtml = (text) => text.replace(/[&<>]/g, (c) => ESCAPES[c]);

  // Built as one string of markup: the browser parses it faster than it creates the spans one by one.
  function drawRow(r) {
    let html = "";
    let text = "";
    let fg = -1;
    let bg = -1;
    let blink = false;
    const flush = () => {
      if (!text) return;
      html += `<span style="color:${hex(fg < 0 ? bg : fg)};background-color:${hex(bg)}"${blink ? ' class="blink"' : ""}>` +
              `${escapeHtml(text)}</span>`;
      text = "";
    };
    for (let c = 0; c < COLUMNS; c++) {
      const i = (r * COLUMNS + c) * WORDS;
      const ch = wanted[i] & 0xFFFF;
      const blank = ch === 32;
      const cellBlink = !blank && (wanted[i] & BLINK) !== 0;
      if (wanted[i + 2] !== bg || (!blank && fg >= 0 && (wanted[i + 1] !== fg || cellBlink !== blink))) {
        flush();
        bg = wanted[i + 2];
        fg = -1;
        blink = false;
      }
      if (!blank && fg < 0) {
        fg = wanted[i + 1];
        blink = cellBlink;
      }
      text += String.fromCharCode(ch);
    }
    flush();
    rowBoxes[r].innerHTML = html;
    drawn.set(wanted.subarray(r * COLUMNS * WORDS, (r + 1) * COLUMNS * WORDS), r * COLUMNS * WORDS);
  }

  function rowChanged(r) {
    for (let i = r * COLUMNS * WORDS, end = i + COLUMNS * WORDS; i < end; i++) if (wanted[i] !== drawn[i]) return true;
    return false;
  }

  // The cursor takes the colours of its cell the other way round, as on the PC.
  function drawCursor() {
    const key = `${cursor.row},${cursor.col},${cursor.shown},${cursor.underline}`;
    const i = ((cursor.row - 1) * COLUMNS + (cursor.col - 1)) * WORDS;
    const look = `${key},${wanted[i]},${wanted[i + 1]},${wanted[i + 2]}`;
    if (look === drawnCursor) return;
    drawnCursor = look;
    cursorBox.style.display = cursor.shown ? "block" : "none";
    cursorBox.className = cursor.underline ? "underline" : "";
    cursorBox.style.left = `${cursor.col - 1}ch`;
    cursorBox.style.top = cursor.underline ? `calc(var(--row) * ${cursor.row} - var(--row) / 8)`
                                           : `calc(var(--row) * ${cursor.row - 1})`;
    cursorBox.style.height = "var(--row)";
    cursorBox.style.backgroundColor = hex(wanted[i + 1]);
    cursorBox.style.color = hex(wanted[i + 2]);
    cursorBox.textContent = cursor.underline ? "" : String.fromCharCode(wanted[i] & 0xFFFF);
    // An input method shows what is being composed where the cursor is.
    input.style.left = cursorBox.style.left;
    input.style.top = `calc(var(--row) * ${cursor.row - 1})`;
  }

  function draw(frameTime) {
    drawQueued = false;
    for (let r = 0; r < ROWS; r++) if (rowChanged(r)) drawRow(r);
    grid.style.backgroundColor = hex(wanted[(COLUMNS * ROWS - 1) * WORDS + 2]);
    drawCursor();
    speak();
    showEntry();
    followEntryLine();
    if (stats.firstFrameMs === null) {
      stats.firstFrameMs = performance.now();
      performance.mark("torvex:first-frame");
      $("loading").remove();
      keepForOffline();
    }
    if (keyAt !== null) {
      stats.echoMs.push(performance.now() - keyAt);
      stats.echoFrames.push(keyFrame === null || keyFrame === frameTime ? 1 : 1 + Math.round((frameTime - keyFrame) / 16.7));
      keyAt = null;
      keyFrame = null;
    }
  }

  // Called by the program for every frame, with its cells in the program's memory: copied at once,
  // drawn at the next animation frame (several frames before one are drawn once).
  function show(cells, row, col, flags, bells) {
    if (stats.firstFrameMs === null) performance.mark("torvex:first-show");
    wanted.set(cells);
    cursor = { row, col, shown: (flags & 1) !== 0, underline: (flags & 2) !== 0 };
    if (bells > 0) bell(bells);
    setInputMode();
    if (!drawQueued) {
      drawQueued = true;
      requestAnimationFrame(draw);
    }
  }

  // ---- the plain face's lines: upright on a phone, and what assistive technology reads ----------
  // The program says its lines as it runs, as its plain face does: the menus, prompts, results and
  // reports, without boxes or shading, each once; the last may be open (a prompt, which the typed
  // value follows at Enter). Each frame's new or completed lines are announced, each whole: a prompt
  // when it is asked, then again with its value once Enter has taken it.
  let openLine = null; // the line not ended yet
  let toSay = [];
  const MAX_LINES = 1000;

  function addLines(text) {
    const parts = text.split("\n");
    parts.forEach((part, i) => {
      const last = i === parts.length - 1;
      if (last && part === "") return;
      if (!openLine) {
        openLine = document.createElement("p");
        linesBox.append(openLine);
      }
      openLine.textContent += part;
      if (!toSay.includes(openLine)) toSay.push(openLine);
      if (!last) openLine = null;
    });
    while (linesBox.childElementCount > MAX_LINES) linesBox.firstElementChild.remove();
  }

  function speak() {
    mirrorEntryLine();
    const lines = toSay.map((line) => line.textContent.trim()).filter(Boolean);
    toSay = [];
    if (!lines.length) return;
    if (upright.matches) linesBox.scrollTop = linesBox.scrollHeight;
    const said = document.createElement("p");
    said.textContent = lines.join("\n");
    announcer.append(said);
    while (announcer.childNodes.length > 12) announcer.firstChild.remove();
  }

  // Upright, the field under the lines shows the value being typed, with its cursor: the grid's entry
  // line after its prompt.
  function showEntry() {
    if (!upright.matches) return;
    let text = "";
    let caret = -1;
    if (cursor.shown && state === "running") {
      const row = rowText(wanted, cursor.row - 1);
      const prompt = openLine ? openLine.textContent : "";
      const at = prompt ? row.indexOf(prompt) : -1;
      const from = at < 0 ? 0 : at + prompt.length;
      text = row.slice(from).replace(/ +$/, "");
      caret = Math.max(0, cursor.col - 1 - from);
    }
    const shown = `${text}|${caret}`;
    if (entryBox.dataset.shown === shown) return;
    entryBox.dataset.shown = shown;
    entryBox.textContent = "";
    if (caret < 0) return;
    const mark = document.createElement("span");
    mark.className = cursor.underline ? "caret underline" : "caret";
    mark.textContent = text[caret] || " ";
    entryBox.append(text.slice(0, caret), mark, text.slice(caret + 1));
  }

  // The text area holds the entry line's text with its caret at the cursor, so that a screen reader
  // reads it back; an input method's text in it is taken and put back by the next frame. A soft
  // keyboard would compose its next word from the text before the caret: on a touch-only device the
  // text area stays empty, and the rows and the announcements are there to be read.
  function mirrorEntryLine() {
    if (composing) return;
    const text = cursor.shown && !touchOnly() ? rowText(wanted, cursor.row - 1).replace(/ +$/, "") : "";
    if (input.value !== text) input.value = text;
    const at = Math.min(cursor.col - 1, text.length);
    if (document.activeElement === input && (input.selectionStart !== at || input.selectionEnd !== at)) {
      input.setSelectionRange(at, at);
    }
  }

  // ---- the soft keyboard: digits at an entry line, letters on the menus --------------------------
  let lettersAtEntry = false;
  let lettersRow = 0; // the entry line the letters were asked for: the next entry starts on digits
  function setInputMode() {
    if (!cursor.shown || cursor.row !== lettersRow) lettersAtEntry = false;
    const mode = cursor.shown && !lettersAtEntry ? "decimal" : "text";
    const lettersKey = $("letters");
    lettersKey.hidden = !cursor.shown || state !== "running";
    lettersKey.setAttribute("aria-pressed", String(lettersAtEntry));
    lettersKey.textContent = lettersAtEntry ? "123" : "ABC";
    lettersKey.setAttribute("aria-label", lettersAtEntry ? say("keyDigitsLabel") : say("keyLettersLabel"));
    if (input.inputMode === mode) return;
    input.inputMode = mode;
    // A soft keyboard takes the new kind when the field is focused anew.
    if (document.activeElement === input && touchOnly()) {
      input.blur();
      input.focus({ preventScroll: true });
    }
  }

  // ---- the grid stays 80x25; the cells grow or shrink with the window ----------------------------
  let cellWidth = 0.6; // of the font size
  let cellHeight = 1.17;
  function measureFont() {
    const probe = document.createElement("canvas").getContext("2d");
    probe.font = '100px "TORVEX cp437", monospace';
    const m = probe.measureText("W");
    if (m.width > 0) cellWidth = m.width / 100;
    if (m.fontBoundingBoxAscent) cellHeight = (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) / 100;
  }

  // Whole pixels per row, so that the rows' backgrounds meet without seams. A short, wide window (a
  // phone in landscape with its keyboard open) keeps the size its width gives, and scrolls to the
  // entry line instead of shrinking the text.
  // Upright on a phone the lines stand in the grid's place; turned, the grid is back.
  const upright = matchMedia("(orientation: portrait) and (max-width: 600px)");
  function layout() {
    document.body.classList.toggle("upright", upright.matches);
    entryBox.dataset.shown = "";
    if (upright.matches) {
      showEntry();
      linesBox.scrollTop = linesBox.scrollHeight;
    }
    fit();
  }

  // The browser's zoom makes the page's pixels larger (devicePixelRatio grows, the window in them
  // shrinks): the grid keeps the size it was fitted to at the zoom the tab began with, so the text
  // grows with the zoom and the screen scrolls where it no longer fits, as on any page. A change of
  // devicePixelRatio with the window unchanged in the screen's pixels is a zoom; any other (a screen
  // of another scale) only moves the starting point. Kept for the tab, so that a reload keeps it.
  let startRatio = Number(sessionStorage.getItem("torvex-ratio")) || devicePixelRatio;
  let lastRatio = devicePixelRatio;
  let lastWidth = innerWidth;
  function zoom() {
    const ratio = devicePixelRatio;
    if (ratio !== lastRatio) {
      const sameWindow = Math.abs(innerWidth * ratio - lastWidth * lastRatio) <= 0.03 * lastWidth * lastRatio;
      if (!sameWindow) startRatio *= ratio / lastRatio;
      lastRatio = ratio;
    }
    lastWidth = innerWidth;
    try { sessionStorage.setItem("torvex-ratio", String(startRatio)); } catch (e) { /* kept for this page */ }
    // A phone's pinch zoom is another matter: it leaves the page's pixels as they are.
    return touchOnly() ? 1 : ratio / startRatio;
  }

  function fit() {
    const zoomed = zoom();
    if (upright.matches) return;
    const box = screen.getBoundingClientRect();
    if (!box.width || !box.height) return;
    const width = box.width * zoomed;
    const height = box.height * zoomed;
    const byWidth = width / (COLUMNS * cellWidth);
    const byHeight = height / (ROWS * cellHeight);
    const scrolls = touchOnly() && byHeight < byWidth * 0.6;
    let size = scrolls ? byWidth : Math.min(byWidth, byHeight);
    let row = Math.max(6, Math.floor(size * cellHeight));
    size = row / cellHeight;
    if (size * cellWidth * COLUMNS > width) {
      row -= 1;
      size = row / cellHeight;
    }
    grid.style.fontSize = `${size}px`;
    grid.style.setProperty("--row", `${row}px`);
    screen.classList.toggle("scrolls", scrolls || zoomed > 1.01);
    followEntryLine();
  }

  function followEntryLine() {
    if (!screen.classList.contains("scrolls")) return;
    const rowBox = rowBoxes[cursor.row - 1].getBoundingClientRect();
    const box = screen.getBoundingClientRect();
    if (rowBox.top < box.top || rowBox.bottom > box.bottom) {
      screen.scrollTop += rowBox.top - box.top - Math.max(0, (box.height - rowBox.height) / 2);
    }
  }

  // ---- keys --------------------------------------------------------------------------------------
  function modsOf(ev) {
    return (ev.shiftKey ? MOD.shift : 0) | (ev.ctrlKey ? MOD.ctrl : 0) | (ev.altKey ? MOD.alt : 0) |
           (ev.getModifierState && ev.getModifierState("AltGraph") ? MOD.altGraph : 0);
  }

  function queue(event) {
    events.push(event);
    if (wake) wake();
  }

  function pressed() {
    if (keyAt === null) {
      keyAt = performance.now();
      requestAnimationFrame((t) => { if (keyFrame === null && keyAt !== null) keyFrame = t; });
    }
  }

  // A key of the program. While the page loads it waits in the queue; once a run has ended it starts
  // the next run and is not a key of it.
  function press(key, code, mods, repeat = false) {
    if (state === "ended") {
      if (!repeat) start();
      return;
    }
    if (state === "failed") return;
    if (state === "running") pressed();
    queue({ key, code, mods });
  }

  function type(text) {
    if (!text) return;
    if (state === "ended") {
      start();
      return;
    }
    if (state === "failed") return;
    if (state === "running") pressed();
    queue({ text: true, key: text, code: "", mods: 0 });
  }

  const letterOf = (ev) => (ev.key.length === 1 ? ev.key.toLowerCase() : "");
  const isLetter = (ev, letter) => letterOf(ev) === letter || ev.code === "Key" + letter.toUpperCase();

  // Keys the program gives no meaning to, which stay the browser's: zoom, full screen, the developer
  // tools and reload (F5) everywhere, and the history (Alt with an arrow or Home), which the PC
  // keyboard does not report. Where no entry line is open (a menu, a question, a wait for a key) the
  // program reads only the key's character: Ctrl or Alt with a key is the browser's (find, print, save,
  // the address bar, reload) except Ctrl+C and Ctrl+Break, the break key. At an entry line Ctrl with a
  // letter edits the line (Ctrl+R is Ins, Ctrl+F a word to the right), and Tab is the program's.
  function browsersKey(ev) {
    const ctrl = ev.ctrlKey || ev.metaKey;
    if (ctrl && !ev.altKey && ["=", "+", "-", "_", "0"].includes(ev.key)) return true;
    if (ctrl && ["NumpadAdd", "NumpadSubtract", "Numpad0", "Equal", "Minus", "Digit0"].includes(ev.code) &&
        !/^[a-z]$/i.test(ev.key)) return true;
    if ((ev.key === "F11" || ev.key === "F12") && !ev.ctrlKey && !ev.altKey && !ev.shiftKey) return true;
    if (ev.key === "F5" && !ev.altKey) return true;
    if (ev.altKey && !ev.ctrlKey && ["ArrowLeft", "ArrowRight", "Home", "BrowserBack", "BrowserForward"].includes(ev.key)) return true;
    if (ev.ctrlKey && ev.shiftKey && ["i", "j", "c", "k"].some((l) => isLetter(ev, l))) return true;
    if (ev.metaKey && ev.altKey && ["i", "j", "c"].some((l) => isLetter(ev, l))) return true;
    if (ev.key === "Tab" && !ev.ctrlKey && !ev.altKey && !cursor.shown) return true;
    const altGraph = ev.getModifierState && ev.getModifierState("AltGraph");
    if (!cursor.shown && (ev.ctrlKey || ev.altKey) && !altGraph && !(ev.ctrlKey && ev.altKey && ev.key.length === 1) &&
        !(ev.ctrlKey && !ev.altKey && (isLetter(ev, "c") || ev.key === "Pause" || ev.key === "Cancel"))) return true;
    return false;
  }

  function selectedText() {
    const selection = window.getSelection();
    if (!selection || selection.isCollapsed) return "";
    if (!grid.contains(selection.anchorNode) && !linesBox.contains(selection.anchorNode)) return "";
    return selection.toString();
  }

  // The selection as lines without the rows' trailing blanks.
  const cleanCopy = (text) => text.split("\n").map((line) => line.replace(/[ \u00A0]+$/, "")).join("\n").replace(/\n+$/, "");

  // The page's own controls (the language) take their keys and taps themselves.
  const ownControl = (target) => target !== input && target.closest && target.closest("#bar, #language");

  function onKeyDown(ev) {
    if (ev.isComposing || ev.keyCode === 229 || ownControl(ev.target)) return;
    if (ev.key === "Unidentified" || ev.key === "Dead" || ev.key === "Process" || MODIFIER_KEYS.has(ev.key)) return;
    wakeAudio();
    const ctrl = (ev.ctrlKey || ev.metaKey) && !ev.altKey;
    // With a selection, Ctrl+C copies it; without one it is the break key, as on a PC.
    if (ctrl && !ev.shiftKey && isLetter(ev, "c") && selectedText()) {
      ev.preventDefault();
      document.execCommand("copy");
      return;
    }
    // The browser pastes into the text area; the text reaches the program through the paste event.
    if ((ctrl && !ev.shiftKey && isLetter(ev, "v")) || (ev.key === "Insert" && ev.shiftKey && !ev.ctrlKey && !ev.altKey)) {
      if (document.activeElement !== input) focusInput();
      return;
    }
    if (browsersKey(ev) || ev.metaKey) return;
    ev.preventDefault();
    press(ev.key, ev.code, modsOf(ev), ev.repeat);
  }

  function onCopy(ev) {
    const text = selectedText();
    if (!text) return;
    ev.clipboardData.setData("text/plain", cleanCopy(text));
    ev.preventDefault();
  }

  function onPaste(ev) {
    const text = ev.clipboardData ? ev.clipboardData.getData("text/plain") : "";
    ev.preventDefault();
    // A line end in the text is Enter (CR); LF alone would be Ctrl+J.
    type(text.replace(/\r\n|\n/g, "\r"));
  }

  // What a soft keyboard or an input method puts into the text area, as typed text; its deletions
  // as Backspace and Delete.
  let composing = false;
  function onBeforeInput(ev) {
    if (ev.inputType === "deleteContentBackward" || ev.inputType === "deleteContentForward") {
      ev.preventDefault();
      const key = ev.inputType === "deleteContentBackward" ? "Backspace" : "Delete";
      press(key, key, 0);
    } else if (ev.inputType === "insertLineBreak" || ev.inputType === "insertParagraph") {
      ev.preventDefault();
      press("Enter", "Enter", 0);
    } else if (ev.inputType === "insertText" && !ev.isComposing && ev.data) {
      ev.preventDefault();
      type(ev.data);
    } else if (ev.inputType === "insertFromPaste" || ev.inputType === "insertFromDrop") {
      // The paste and drop events deliver the text.
    }
  }

  // A soft keyboard composes whole words (a menu's letter would wait for the word's end): each step of
  // its composition is typed at once, a step that takes characters back as Backspaces. An input
  // method on a computer gives only its result.
  let composed = ""; // what the composition under way has typed so far
  function typeComposition(text) {
    let same = 0;
    while (same < composed.length && same < text.length && composed[same] === text[same]) same++;
    for (let i = composed.length; i > same; i--) press("Backspace", "Backspace", 0);
    type(text.slice(same));
    composed = text;
  }

  function onInput(ev) {
    if (ev.isComposing && touchOnly()) typeComposition(ev.data || "");
  }

  function onCompositionEnd(ev) {
    composing = false;
    if (touchOnly()) typeComposition(ev.data || "");
    else type(ev.data);
    composed = "";
    mirrorEntryLine();
  }

  // ---- focus and taps ----------------------------------------------------------------------------
  function focusInput() {
    input.focus({ preventScroll: true });
  }

  let lastPointer = "mouse";
  function onPointerDown(ev) {
    lastPointer = ev.pointerType;
    wakeAudio();
  }

  // A tap never takes the focus from the text area (the soft keyboard would close); a mouse press on
  // the grid starts a selection.
  function onMouseDown(ev) {
    if (ownControl(ev.target)) return;
    if (lastPointer !== "mouse" || !grid.contains(ev.target)) ev.preventDefault();
  }

  function onPointerUp(ev) {
    if (ev.target.closest && ev.target.closest("#keys")) return;
    if (ownControl(ev.target)) return;
    if (selectedText()) return;
    focusInput();
    if (state === "ended") start();
  }

  // ---- the touch row: the keys a soft keyboard lacks, on a device with only a touch screen --------
  const touchOnly = () => matchMedia("(any-pointer: coarse)").matches && !matchMedia("(any-pointer: fine)").matches;

  function setUpTouchRow() {
    const row = $("keys");
    const update = () => {
      row.classList.toggle("shown", touchOnly());
      // Where the touch row is shown the language is chosen at its end, leaving the grid its height.
      (touchOnly() ? row : $("bar")).append($("language"));
      fit();
    };
    update();
    matchMedia("(any-pointer: fine)").addEventListener("change", update);
    for (const button of row.querySelectorAll("button")) {
      // pointerdown, not click: the text area keeps the focus, so the soft keyboard stays open.
      button.addEventListener("pointerdown", (ev) => {
        ev.preventDefault();
        wakeAudio();
        if (button.id === "letters") {
          lettersAtEntry = !lettersAtEntry;
          lettersRow = cursor.row;
          setInputMode();
          return;
        }
        press(button.dataset.key, button.dataset.code, button.dataset.ctrl ? MOD.ctrl : 0);
      });
      button.addEventListener("mousedown", (ev) => ev.preventDefault());
    }
  }

  // ---- the bell: one short tone, never two at once -------------------------------------------------
  const TONE_S = 0.15;
  let audio = null;
  let toneEnds = 0;

  // Sound may start only after the user has touched the page: the first touch or key readies it, so
  // that the first bell is heard.
  function wakeAudio() {
    try {
      audio = audio || new AudioContext();
      if (audio.state === "suspended") audio.resume();
    } catch (e) {
      audio = null; // a page without sound still works; the bell is only heard
    }
  }

  function bell(count) {
    stats.bells += count;
    if (!audio || audio.state !== "running" || audio.currentTime < toneEnds) return;
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = "square";
    tone.frequency.value = 800;
    gain.gain.value = 0.05;
    tone.connect(gain).connect(audio.destination);
    const at = audio.currentTime;
    tone.start(at);
    tone.stop(at + TONE_S);
    toneEnds = at + TONE_S;
    stats.tones.push([at, at + TONE_S]);
  }

  // ---- runs of the program -------------------------------------------------------------------------
  // Each run has a host of its own: a run left behind (the language changed under it) shows nothing,
  // takes no key and waits for ever, and its end is not the page's.
  let runNumber = 0;
  const designFace = ["design", "progetto"].some((word) => new URLSearchParams(location.search).has(word));
  function hostOf(run) {
    const current = () => run === runNumber;
    return {
      show: (...frame) => { if (current()) show(...frame); },
      lines: (text) => { if (current()) addLines(text); },
      // The program's arguments, beside its name: the language chosen on the page, and the design face
      // when the page's address asks for it (index.html?design, or ?progetto).
      arguments: () => ["--lang", boot.lang, ...(designFace ? ["design"] : [])],
      peekEvent: () => (current() && events.length ? events[0] : null),
      takeEvent: () => (current() ? events.shift() || null : null),
      // Resolves once an event is queued, or after timeoutMs (negative: only on an event).
      waitEvent(timeoutMs) {
        if (!current()) return new Promise(() => {});
        if (events.length) return Promise.resolve();
        return new Promise((resolve) => {
          let timer = null;
          const woken = () => {
            if (wake === woken) wake = null;
            if (timer !== null) clearTimeout(timer);
            resolve();
          };
          wake = woken;
          if (timeoutMs >= 0) timer = setTimeout(woken, timeoutMs);
        });
      },
    };
  }

  function setStatus(text, error = false) {
    statusLine.textContent = text;
    statusLine.classList.toggle("error", error);
  }

  function fail(text) {
    state = "failed";
    boot.fail(text);
  }

  // The engine's own words on a file that is no program stay in the console; the page says which
  // file and what to do.
  async function loadWasm() {
    const file = "torvex.wasm";
    let response;
    try {
      response = await fetch(file);
    } catch (e) {
      throw new Error(location.protocol === "file:" ? say("fromDisk") : say("fetchFailed", { file, why: say("networkError") }));
    }
    if (!response.ok) {
      throw new Error(say("fetchFailed", { file, why: say("serverAnswer", { status: `${response.status} ${response.statusText}`.trim() }) }));
    }
    try {
      // Compiled while it arrives, where the server names its type.
      if (WebAssembly.compileStreaming && response.headers.get("Content-Type") === "application/wasm") {
        return await WebAssembly.compileStreaming(response);
      }
      return await WebAssembly.compile(await response.arrayBuffer());
    } catch (e) {
      console.error(e);
      throw new Error(say("fetchFailed", { file, why: say("damaged") }));
    }
  }

  // Each run is a fresh instance of the program, so nothing of the last run is left over. The first
  // run takes the keys typed while the page loaded.
  // again: a new run in place of the one under way (the language changed).
  function start(again = false) {
    if (state === "running" && !again) return;
    if (state === "ended" || again) {
      events.length = 0;
      openLine = null;
      addLines("\n"); // the new run's lines are set off by an empty one
      toSay = [];
    }
    state = "running";
    const run = ++runNumber;
    window.torvex.running = true;
    stats.runs += 1;
    performance.mark("torvex:start");
    setStatus("");
    const options = {
      torvexHost: hostOf(run),
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
    };
    if (!singleFile) {
      options.instantiateWasm = (imports, done) => {
        WebAssembly.instantiate(wasmModule, imports).then((instance) => done(instance));
        return {};
      };
    }
    createTorvex(options)
      // The promise of an asynchronous call settles when main has returned: the program has ended.
      .then((program) => program.ccall("main", "number", ["number", "number"], [0, 0], { async: true }))
      .then((status) => { if (run === runNumber) ended(status); }, (error) => {
        console.error(error);
        if (run === runNumber) ended(-1);
      });
  }

  // The last screen stays; the next key or tap starts the program again.
  function ended(status) {
    state = "ended";
    window.torvex.running = false;
    stats.exits.push(status);
    setInputMode();
    setStatus((status === -1 ? say("programError") + " " : "") + say("ended"));
  }

  async function main() {
    window.torvex = {
      rows: () => Array.from({ length: ROWS }, (_, r) => rowText(wanted, r)),
      cursor: () => [cursor.row, cursor.col, cursor.shown],
      focus: focusInput,
      running: false,
    };
    document.addEventListener("keydown", onKeyDown);
    document.addEventListener("copy", onCopy);
    document.addEventListener("paste", onPaste);
    input.addEventListener("beforeinput", onBeforeInput);
    input.addEventListener("compositionstart", () => { composing = true; });
    input.addEventListener("compositionend", onCompositionEnd);
    input.addEventListener("input", onInput);
    document.addEventListener("pointerdown", onPointerDown, true);
    document.addEventListener("mousedown", onMouseDown);
    document.addEventListener("pointerup", onPointerUp);
    grid.addEventListener("dblclick", selectNumber);
    window.addEventListener("resize", fit);
    upright.addEventListener("change", layout);
    wanted.fill(0);
    for (let i = 0; i < wanted.length; i += WORDS) wanted[i] = 32;
    focusInput();
    // The keys typed before this script ran, and what a soft keyboard typed into the text area.
    for (const k of boot.takeKeys()) press(k.key, k.code, k.mods);
    if (input.value) type(input.value);
    input.value = "";
    setUpLanguage();

    const compiled = singleFile ? null : loadWasm();
    if (compiled) compiled.catch(() => {}); // reported below, once awaited
    // A font that does not come (refused by the server, held back by a content blocker) leaves the
    // system's monospace font, in which the program runs as well.
    try {
      await document.fonts.load('16px "TORVEX cp437"');
    } catch (e) {
      console.warn("torvex-cp437.woff2:", e.message);
    }
    performance.mark("torvex:font");
    measureFont();
    setUpTouchRow();
    layout();
    if (typeof createTorvex !== "function" || boot.failed) {
      state = "failed";
      boot.explain("torvex.js");
      return;
    }
    try {
      wasmModule = await compiled;
      performance.mark("torvex:compiled");
    } catch (e) {
      fail(e.message);
      return;
    }
    start();
  }

  // ---- the language: the page's words at once, and the program's in a new run at once -------------
  function setUpLanguage() {
    const select = $("lang");
    for (const [code, name] of boot.languages) {
      const option = document.createElement("option");
      option.value = code;
      option.lang = code;
      option.textContent = name;
      select.append(option);
    }
    select.value = boot.lang;
    $("language").hidden = false;
    select.addEventListener("change", () => {
      boot.choose(select.value);
      setInputMode();
      if (state === "ended") setStatus(say("ended"));
      if (state === "running") start(true); // the program speaks the language it starts with
      focusInput();
    });
  }

  // The service worker fetches the whole site again to keep it: only once the first frame is shown.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
    setTimeout(() => navigator.serviceWorker.register("torvex-sw.js").catch(() => {}), 500);
  }

  // A double click on a number selects the whole number: its sign, point and exponent included.
  function selectNumber(ev) {
    const selection = window.getSelection();
    const range = document.caretRangeFromPoint && document.caretRangeFromPoint(ev.clientX, ev.clientY);
    if (!range || !selection || range.startContainer.nodeType !== Node.TEXT_NODE) return;
    const node = range.startContainer;
    const text = node.textContent;
    const inNumber = (ch) => ch !== undefined && /[0-9.E+-]/.test(ch);
    let from = range.startOffset;
    if (!inNumber(text[from]) && inNumber(text[from - 1])) from -= 1;
    let to = from;
    while (from > 0 && inNumber(text[from - 1])) from--;
    while (to < text.length && inNumber(text[to])) to++;
    const found = /-?[0-9][0-9.]*(E[+-]?[0-9]+)?/.exec(text.slice(from, to));
    if (!found) return;
    selection.setBaseAndExtent(node, from + found.index, node, from + found.index + found[0].length);
  }

  main().catch((e) => {
    console.error(e);
    fail(String(e && e.message ? e.message : e));
  });
})();

// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's page: Form1 and 解説 drawn from what the cores give
// (web/kelvasto_web.cpp). Every text of the explanation, every number and every
// line of the report comes from the cores; the page only lays them out.
"use strict";

(function () {
  const TWIPS_PER_PIXEL = 15;  // at 96 dpi, as the desktop lays Form1 out
  const RIGHT_MARGIN_TWIPS = 60;  // room right of the widest report line, as the desktop keeps
  const LANGUAGE_KEY = "kelvasto.language";
  const WINDOW = "explain::qt::ExplanationWindow";
  const SECTION = "explain::qt::ResultSection";
  const DIAGRAMS = "explain::qt::BlockDiagramSection";
  const RESOLUTION = "explain::qt::ResolutionSection";
  const SKETCH = "explain::BlockDiagram";
  const CHARTS = "explain::charts";
  const PAGE = "web::page";
  const SIGNALS = "oversampling::SignalWindow";
  const PLOTS = "signal_ui::plots";
  const LESSON = "lesson::LessonPanel";
  const CLASSROOM = "forms::ClassroomDisplay";
  const SAVING = "handout::saving";

  const faces = getComputedStyle(document.documentElement).getPropertyValue("--japanese").trim();
  const measure = document.createElement("canvas").getContext("2d");
  let formFont = "";
  let kelvasto = null;
  let language = "ja";

  const $ = (id) => document.getElementById(id);
  const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
  // The cores set a power as rich text, 2<sup>N</sup>: the page shows it raised and
  // escapes everything else; a screen reader's text and the canvas's layout take it plain.
  const rich = (text) => escaped(text).replace(/&lt;(\/?)sup&gt;/g, "<$1sup>");
  const plain = (text) => String(text).replace(/<\/?sup>/g, "");
  const t = (context, source) => kelvasto.translate(language, context, source);
  const place = (pattern, ...values) => pattern.replace(/%(\d)/g, (m, n) => (n - 1 < values.length ? values[n - 1] : m));
  const fontOf = (points, weight) => `${weight >= 700 ? 700 : 400} ${points}pt ${faces}`;

  function say(text) {
    $("page-status").textContent = text;
  }

  async function copied(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (error) {
      // Where the clipboard may not be written directly, a selected text is copied.
      const area = document.createElement("textarea");
      area.value = text;
      area.setAttribute("readonly", "");
      area.style.position = "fixed";
      area.style.opacity = "0";
      document.body.appendChild(area);
      area.select();
      const done = document.execCommand("copy");
      area.remove();
      return done;
    }
  }

  // A download of the file as the desktop's Save names it.
  function download(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    document.dispatchEvent(new CustomEvent("kelvasto-download", { detail: { name, size: blob.size } }));
  }
  const downloadText = (name, text) => download(name, new Blob([text], { type: "text/csv" }));
  // A plot as PNG on white, as the desktop saves it: the canvas itself is transparent.
  function downloadPlot(name, canvasId) {
    const canvas = $(canvasId), picture = document.createElement("canvas");
    picture.width = canvas.width;
    picture.height = canvas.height;
    const context = picture.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, picture.width, picture.height);
    context.drawImage(canvas, 0, 0);
    picture.toBlob((blob) => download(name, blob), "image/png");
  }

  // ---- Form1 --------------------------------------------------------------

  const form = { layout: null, width: 0, height: 0, box: null, button: null, report: null, lastReport: "" };

  function textWidthTwips(text) {
    measure.font = formFont;
    return measure.measureText(text).width * TWIPS_PER_PIXEL;
  }

  function lineHeightTwips() {
    measure.font = formFont;
    const m = measure.measureText("Ag");
    return (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) * TWIPS_PER_PIXEL;
  }

  // Form1's controls where its layout places them, the box holding the text: the
  // window's own named for its handlers and labels, a picture's unnamed.
  function addForm1Controls(root, text, named) {
    const made = {};
    root.style.font = formFont;
    for (const c of form.layout.controls) {
      let element;
      if (c.kind === "text_box") {
        element = document.createElement("input");
        element.type = "text";
        element.value = text;
        element.autocomplete = "off";
        element.spellcheck = false;
        made.box = element;
      } else if (c.kind === "push_button") {
        element = document.createElement("button");
        element.type = "button";
        element.textContent = c.caption;
        made.button = element;
      } else {
        element = document.createElement("div");
        element.className = "label";
        element.textContent = c.caption;
      }
      element.classList.add("control");
      if (named) element.id = c.index === undefined ? c.name : `${c.name}-${c.index}`;
      const font = c.font || { points: 9, weight: 400 };
      element.style.font = fontOf(font.points, font.weight);
      element.style.left = `${c.left / TWIPS_PER_PIXEL}px`;
      element.style.top = `${c.top / TWIPS_PER_PIXEL}px`;
      element.style.width = `${c.width / TWIPS_PER_PIXEL}px`;
      element.style.height = `${c.height / TWIPS_PER_PIXEL}px`;
      root.appendChild(element);
    }
    const report = document.createElement("div");
    report.className = "report";
    root.appendChild(report);
    made.report = report;
    return made;
  }

  // A press's printed items, each where the report prints it.
  function reportRuns(runs) {
    const lines = document.createDocumentFragment();
    for (const run of runs) {
      const span = document.createElement("span");
      span.className = "run";
      span.style.left = `${run.x / TWIPS_PER_PIXEL}px`;
      span.style.top = `${run.y / TWIPS_PER_PIXEL}px`;
      span.style.color = run.colour;
      span.textContent = run.text;
      lines.appendChild(span);
    }
    return lines;
  }

  function buildForm1() {
    const layout = JSON.parse(kelvasto.form1Layout());
    form.layout = layout;
    formFont = fontOf(layout.font.points, layout.font.weight);
    const root = $("form1");
    root.setAttribute("role", "group");
    root.setAttribute("aria-label", layout.caption);
    Object.assign(form, addForm1Controls(root, layout.text, true));
    form.box.setAttribute("aria-labelledby", "Label1-1");
    form.report.id = "report";
    form.report.setAttribute("role", "log");
    form.report.setAttribute("aria-live", "polite");

    // The desktop opens wide enough for the widest line of the report of 0.3.
    const sample = JSON.parse(kelvasto.press(layout.text));
    let widest = 0;
    for (const run of sample.runs) widest = Math.max(widest, run.x + textWidthTwips(run.text));
    form.width = Math.max(layout.width, Math.ceil((widest + RIGHT_MARGIN_TWIPS) / TWIPS_PER_PIXEL) * TWIPS_PER_PIXEL);
    form.height = layout.height;
    root.style.width = `${form.width / TWIPS_PER_PIXEL}px`;
    root.style.height = `${form.height / TWIPS_PER_PIXEL}px`;

    form.button.addEventListener("click", press);
    form.box.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing && event.keyCode !== 229) {
        event.preventDefault();
        press();
      }
    });
    // Closing the message gives the focus back where the press came from.
    $("refusal-ok").addEventListener("click", () => {
      $("refusal").hidden = true;
      (form.pressedFrom || form.box).focus();
    });
    // As on the desktop, the control with the lowest tab index, A-D変換, has the focus first.
    const first = layout.controls.reduce((a, b) => (b.kind !== "label" && b.tab < a.tab ? b : a));
    $(first.index === undefined ? first.name : `${first.name}-${first.index}`).focus();
    scaleForm1();
  }

  // Form1 as a whole, scaled alike in both directions to the room the screen gives.
  function scaleForm1() {
    const frame = $("form1-frame");
    const width = form.width / TWIPS_PER_PIXEL + 2, height = form.height / TWIPS_PER_PIXEL + 2;
    const roomWidth = document.querySelector("main").clientWidth - 16;
    const roomHeight = window.innerHeight - document.querySelector(".bar").offsetHeight - 32;
    const scale = Math.max(0.5, Math.min(roomWidth / width, Math.max(roomHeight, 200) / height));
    $("form1").style.transform = `scale(${scale})`;
    frame.style.width = `${width * scale}px`;
    frame.style.height = `${height * scale}px`;
  }

  function press() {
    const result = JSON.parse(kelvasto.press(form.box.value));
    let lines = document.createDocumentFragment();
    if (result.ok) {
      lines = reportRuns(result.runs);
      form.lastReport = result.report;
      $("refusal").hidden = true;
    } else {
      form.lastReport = "";
      $("refusal-text").textContent = result.message;
      $("refusal").hidden = false;
      form.pressedFrom = document.activeElement;
      $("refusal-ok").focus();
    }
    form.report.replaceChildren(lines);
    // Told after every press, for the tests to count.
    document.dispatchEvent(new CustomEvent("kelvasto-report"));
  }

  // ---- 解説 -----------------------------------------------------------------

  const ex = { built: false, charts: {}, data: null, windowStart: 0 };

  function buildExplanation() {
    const view = $("explain-view");
    view.className = "explain";
    view.innerHTML = `
      <h1 id="explain-title"></h1>
      <div class="parts">
        <fieldset id="ex-input-box"><legend data-w="入力"></legend>
          <p id="ex-input-intro"></p>
          <div class="row"><label for="ex-input" data-w="入力電圧 (フルスケール 1)："></label>
            <input type="text" id="ex-input" autocomplete="off" spellcheck="false"></div>
          <p><span data-w="単精度の値："></span> <span id="ex-exact" class="digits"></span></p>
          <p><span data-w="ビット列 (符号 指数 仮数)："></span> <span id="ex-pattern" class="digits"></span></p>
          <p id="ex-refusal" class="refused" role="alert" hidden></p>
        </fieldset>
        <fieldset id="ex-settings"><legend data-w="設定 (この画面のみ)"></legend>
          <div class="row"><label for="ex-bits" data-w="ビット数："></label>
            <input type="number" id="ex-bits" min="1" max="16" value="8"></div>
          <div class="row"><label for="ex-cycles" data-w="サイクル数："></label>
            <input type="number" id="ex-cycles" min="1" max="4096" value="30"></div>
          <label class="check"><input type="checkbox" id="ex-all"><span data-w="正確な値"></span></label>
        </fieldset>
      </div>
      ${["sar", "delta_sigma", "comparison"].map((key) => `
      <section id="ex-${key}" aria-labelledby="ex-${key}-title">
        <h2 id="ex-${key}-title"></h2>
        <p id="ex-${key}-intro"></p>
        <div class="row"><button type="button" id="ex-${key}-copy"></button>
          <button type="button" id="ex-${key}-csv"></button><button type="button" id="ex-${key}-png"></button></div>
        <div class="table-box" tabindex="0" id="ex-${key}-table"></div>
        ${key === "delta_sigma" ? `<label class="check"><input type="checkbox" id="ex-reset-box"><span data-w="リセットからのストリームも表示"></span></label>
        <p id="ex-reset" class="digits" hidden></p>` : ""}
        <div class="plot"><canvas id="ex-${key}-plot" role="img"></canvas></div>
        ${key === "delta_sigma" ? `<input type="range" id="ex-window" min="0" max="0" value="0" hidden>` : ""}
        ${key !== "delta_sigma" ? `<div class="plot small"><canvas id="ex-${key}-under" role="img"></canvas></div>` : ""}
        <p id="ex-${key}-result" class="digits"></p>
        <p id="ex-${key}-note"></p>
      </section>`).join("")}
      <section id="ex-diagrams" aria-labelledby="ex-diagrams-title">
        <h2 id="ex-diagrams-title"></h2>
        <div class="row"><label for="ex-at" id="ex-at-label"></label></div>
        <input type="range" id="ex-at" min="0" max="0" value="0">
        <div class="diagram" id="ex-sar-diagram" role="img"></div>
        <ul id="ex-sar-sentences"></ul>
        <div class="diagram" id="ex-ds-diagram" role="img"></div>
        <ul id="ex-ds-sentences"></ul>
      </section>
      <section id="ex-resolution" aria-labelledby="ex-resolution-title">
        <h2 id="ex-resolution-title"></h2>
        <div class="plot"><canvas id="ex-resolution-plot" role="img"></canvas></div>
        <p id="ex-resolution-sentence"></p>
        <div class="plot"><canvas id="ex-worst-plot" role="img"></canvas></div>
        <p id="ex-worst-sentence"></p>
      </section>`;
    $("ex-input").value = form.box.value;
    for (const id of ["ex-input", "ex-bits", "ex-cycles"]) $(id).addEventListener("input", updateExplanation);
    $("ex-all").addEventListener("change", updateExplanation);
    $("ex-reset-box").addEventListener("change", () => ($("ex-reset").hidden = !$("ex-reset-box").checked));
    $("ex-at").addEventListener("input", updateDiagrams);
    $("ex-window").addEventListener("input", () => {
      ex.windowStart = Number($("ex-window").value);
      drawDeltaSigma();
    });
    for (const key of ["sar", "delta_sigma", "comparison"]) {
      // Saved under the desktop's names: sar.csv, sar.png, ….
      $(`ex-${key}-csv`).addEventListener("click", () => {
        const settings = explanationSettings();
        // With the byte-order mark the desktop's CSV of a table starts with, for spreadsheets.
        download(`${key}.csv`, new Blob([new Uint8Array([0xef, 0xbb, 0xbf]),
          kelvasto.tableCopy(settings.text, settings.bits, settings.cycles, language, key, "csv")], { type: "text/csv" }));
      });
      $(`ex-${key}-png`).addEventListener("click", () => downloadPlot(`${key}.png`, `ex-${key}-plot`));
      $(`ex-${key}-table`).addEventListener("scroll", () => requestAnimationFrame(() => drawRows(key)));
      $(`ex-${key}-copy`).addEventListener("click", async () => {
        const settings = explanationSettings();
        const text = kelvasto.tableCopy(settings.text, settings.bits, settings.cycles, language, key, "tsv");
        const title = $(`ex-${key}-title`).textContent;
        say((await copied(text)) ? place(t(PAGE, "%1の表をコピーしました。"), title)
          : t(PAGE, "コピーできませんでした。表示された文字を選んでコピーしてください。"));
      });
    }
    ex.built = true;
  }

  function wordExplanation() {
    document.querySelectorAll("#explain-view [data-w]").forEach((e) => (e.textContent = t(WINDOW, e.dataset.w)));
    $("explain-title").textContent = t(WINDOW, "解説");
    $("ex-input").setAttribute("aria-label", t(WINDOW, "入力電圧"));
    $("ex-all").setAttribute("aria-label", t(WINDOW, "表に正確な値をすべての桁で表示"));
    $("ex-reset-box").setAttribute("aria-label", t(WINDOW, "リセット (最初の帰還 0) から始めた場合のストリームも表示"));
    const titles = { sar: "逐次比較型", delta_sigma: "ΔΣ型", comparison: "比較" };
    for (const [key, title] of Object.entries(titles)) {
      const word = t(WINDOW, title);
      $(`ex-${key}-title`).textContent = word;
      $(`ex-${key}-copy`).textContent = t(SECTION, "表をコピー");
      $(`ex-${key}-csv`).textContent = t(SECTION, "表を CSV で保存…");
      $(`ex-${key}-png`).textContent = t(SECTION, "図を保存…");
      $(`ex-${key}-copy`).setAttribute("aria-label", place(t(SECTION, "%1の表をコピー"), word));
      $(`ex-${key}-table`).setAttribute("aria-label", place(t(SECTION, "%1の表"), word));
    }
    $("ex-diagrams-title").textContent = t(DIAGRAMS, "ブロック図");
    $("ex-at").setAttribute("aria-label", t(DIAGRAMS, "ステップとサイクル"));
    $("ex-resolution-title").textContent = t(RESOLUTION, "分解能と時間");
  }

  function explanationSettings() {
    const whole = (id, low, high) => Math.min(high, Math.max(low, Math.round(Number($(id).value)) || low));
    return { text: $("ex-input").value, bits: whole("ex-bits", 1, 16), cycles: whole("ex-cycles", 1, 4096),
      all: $("ex-all").checked };
  }

  // A table's rows are asked of the core a screenful at a time, so that 4,096 cycles
  // cost no more than a view of them; the table tells a screen reader how many rows
  // it has and where each shown row stands.
  const SPARE_ROWS = 30;

  function showTable(key, table) {
    const box = $(`ex-${key}-table`);
    box.dataset.rows = String(table.rows);
    box.tableHeaders = table.headers;
    box.shownFirst = -1;
    drawRows(key, true);
    // The spacers stand for rows of the height a shown row has in this face.
    const row = box.querySelector("tr.cells");
    const height = row ? row.getBoundingClientRect().height : 0;
    if (height > 0 && Math.abs(height - box.rowHeight) > 0.01) {
      box.rowHeight = height;
      drawRows(key, true);
    }
  }

  function drawRows(key, again = false) {
    const box = $(`ex-${key}-table`);
    const rows = Number(box.dataset.rows);
    const head = box.querySelector("thead");
    box.rowHeight = box.rowHeight || 27;
    const headHeight = head ? head.offsetHeight : box.rowHeight;
    const count = Math.ceil(box.clientHeight / box.rowHeight) + 2 * SPARE_ROWS;
    // A shorter table than the one shown before starts within its rows.
    const first = Math.max(0, Math.min(rows - count,
      Math.floor((box.scrollTop - headHeight) / box.rowHeight) - SPARE_ROWS));
    if (!again && first === box.shownFirst) return;
    box.shownFirst = first;
    const cells = JSON.parse(kelvasto.tableRows(key, first, count));
    const parts = [`<table aria-rowcount="${rows + 1}"><thead><tr aria-rowindex="1">`];
    for (const header of box.tableHeaders) parts.push(`<th scope="col">${rich(header)}</th>`);
    parts.push("</tr></thead><tbody>");
    const spacer = (n) => (n > 0 ? `<tr class="spacer" aria-hidden="true" style="height:${n * box.rowHeight}px"></tr>` : "");
    parts.push(spacer(first));
    cells.forEach((row, i) => {
      parts.push(`<tr class="cells" aria-rowindex="${first + i + 2}">`);
      row.forEach((cell, j) => parts.push(j === 0 ? `<th scope="row">${rich(cell)}</th>` : `<td>${rich(cell)}</td>`));
      parts.push("</tr>");
    });
    parts.push(spacer(rows - first - cells.length), "</tbody></table>");
    box.innerHTML = parts.join("");
  }

  function updateExplanation() {
    const settings = explanationSettings();
    const data = JSON.parse(kelvasto.explanation(settings.text, settings.bits, settings.cycles, language, settings.all));
    for (const key of ["input", "sar", "delta_sigma", "comparison"]) $(`ex-${key}-intro`).innerHTML = rich(data.introductions[key]);
    const refusal = $("ex-refusal");
    if (data.refusal !== undefined) {
      refusal.textContent = place(t(WINDOW, ex.data ? "%1 表示は最後に変換できた値のままです。"
        : "%1 数として読める値を入れると、変換の様子を表示します。"), data.refusal);
      refusal.hidden = false;
      return;
    }
    refusal.hidden = true;
    ex.data = data;
    $("ex-exact").textContent = data.exact_value;
    $("ex-pattern").textContent = data.bit_pattern;
    for (const key of ["sar", "delta_sigma", "comparison"]) {
      showTable(key, data[key].table);
      $(`ex-${key}-result`).innerHTML = rich(data[key].result);
      $(`ex-${key}-note`).innerHTML = rich(data[key].note || "");
    }
    $("ex-reset").innerHTML = rich(data.delta_sigma.reset_stream);
    const steps = settings.bits, at = $("ex-at");
    at.max = String(steps + settings.cycles - 1);
    if (Number(at.value) > Number(at.max)) at.value = at.max;
    const cycleWindow = $("ex-window"), width = data.delta_sigma.plot.window;
    cycleWindow.hidden = settings.cycles <= width;
    cycleWindow.max = String(Math.max(0, settings.cycles - width));
    ex.windowStart = Math.min(ex.windowStart, Number(cycleWindow.max));
    cycleWindow.setAttribute("aria-label", place(t(SECTION, "%1の図のサイクル"), $("ex-delta_sigma-title").textContent));
    drawSar();
    drawDeltaSigma();
    drawTransfer();
    drawResolution();
    updateDiagrams();
  }

  // ---- plots ----------------------------------------------------------------

  // Chart.js writes plain text on its canvas, so the title and the legend stand in
  // the page beside it, and the axis titles and the decades of a log axis (10<sup>−3</sup>)
  // are written over their plain forms, which keep their room, by richText below.
  const chartTitle = (config) => rich(config.options.plugins.title.text);
  const chartLegend = (config) => config.data.datasets.filter((set) => set.label !== "").map((set) =>
    `<li><span class="swatch" style="background:${set.borderColor}"></span>${rich(set.label)}</li>`).join("");

  function chart(id, config, extraPlugins = []) {
    const canvas = $(id), plot = canvas.parentElement;
    if (!plot.previousElementSibling || !plot.previousElementSibling.classList.contains("chart-title")) {
      plot.insertAdjacentHTML("beforebegin", '<p class="chart-title"></p>');
      plot.insertAdjacentHTML("afterend", '<ul class="legend"></ul>');
    }
    plot.previousElementSibling.innerHTML = chartTitle(config);
    plot.nextElementSibling.innerHTML = chartLegend(config);
    if (ex.charts[id]) {
      const old = ex.charts[id];
      old.data = config.data;
      old.options = config.options;
      old.update("none");
      return old;
    }
    ex.charts[id] = new Chart(canvas, Object.assign(config, { plugins: [richText, ...extraPlugins] }));
    return ex.charts[id];
  }

  const MINUS = "\u2212";
  const decade = (value) => {
    const power = Math.log10(value);
    return Math.abs(power - Math.round(power)) < 1e-9 ? Math.round(power) : null;
  };

  // Text with <sup> parts drawn on the canvas: the raised parts smaller, as a page sets them.
  function drawRich(context, text, x, y, align) {
    const parts = String(text).split(/(<sup>.*?<\/sup>)/).filter((part) => part !== "");
    const size = parseFloat(context.font) || 12;
    const font = context.font;
    const raised = font.replace(/[\d.]+px/, `${Math.round(size * 0.7)}px`);
    const width = (part) => {
      context.font = part.startsWith("<sup>") ? raised : font;
      return context.measureText(plain(part)).width;
    };
    const total = parts.reduce((sum, part) => sum + width(part), 0);
    let at = align === "center" ? x - total / 2 : align === "right" ? x - total : x;
    context.textAlign = "left";
    for (const part of parts) {
      const up = part.startsWith("<sup>");
      context.font = up ? raised : font;
      context.fillText(plain(part), at, up ? y - size * 0.35 : y);
      at += context.measureText(plain(part)).width;
    }
    context.font = font;
  }

  const richText = {
    id: "richText",
    afterDraw(instance) {
      const context = instance.ctx;
      context.save();
      context.fillStyle = "#444";
      context.textBaseline = "middle";
      for (const scale of Object.values(instance.scales)) {
        const title = scale.options.title;
        const size = 12;
        context.font = `${size}px ${faces}`;
        if (title.display && title.richText) {
          if (scale.isHorizontal()) {
            drawRich(context, title.richText, (scale.left + scale.right) / 2, scale.bottom - size * 0.8, "center");
          } else {
            context.save();
            context.translate(scale.left + size * 0.8, (scale.top + scale.bottom) / 2);
            context.rotate(-Math.PI / 2);
            drawRich(context, title.richText, 0, 0, "center");
            context.restore();
          }
        }
        if (scale.type === "logarithmic") {
          scale.ticks.forEach((tick, i) => {
            const power = decade(tick.value);
            if (power === null) return;
            const label = `10<sup>${power < 0 ? MINUS : ""}${Math.abs(power)}</sup>`;
            const at = scale.getPixelForTick(i);
            if (scale.isHorizontal()) drawRich(context, label, at, scale.top + size, "center");
            else drawRich(context, label, scale.right - 6, at, "right");
          });
        }
      }
      context.restore();
    },
  };

  function axisTitle(text) {
    // The plain form keeps the room the drawn one takes, and stays unseen.
    return { display: true, text: plain(text), color: "transparent", richText: text };
  }

  function axes(x, y, xTitle, yTitle, extra = {}) {
    const logTicks = (axis) => (axis.type === "logarithmic"
      ? { ticks: { color: "transparent", autoSkip: false,
        callback: (value) => (decade(value) === null ? "" : `10${decade(value)}`) } } : {});
    return {
      x: Object.assign({ type: "linear", title: axisTitle(xTitle) }, x, logTicks(x)),
      y: Object.assign({ type: "linear", title: axisTitle(yTitle) }, y, logTicks(y)),
      ...extra,
    };
  }

  function options(title, scales) {
    return { animation: false, responsive: true, maintainAspectRatio: false, parsing: false, normalized: true,
      plugins: { title: { display: false, text: title }, legend: { display: false } }, scales,
      elements: { point: { radius: 0 } } };
  }

  const line = (label, data, colour, more = {}) =>
    Object.assign({ label, data, borderColor: colour, backgroundColor: colour, borderWidth: 1.5 }, more);

  function describe(id, captions, summary) {
    $(id).setAttribute("aria-label", plain(`${captions.title}。${summary}`));
  }

  const sarStairs = (plot) => plot.thresholds.flatMap((height, i) => [{ x: i, y: height }, { x: i + 1, y: height }]);

  // The successive-approximation staircase, as 解説 and the handout draw it.
  function sarChart(plot) {
    const caps = plot.captions, stairs = sarStairs(plot);
    const n = plot.thresholds.length;
    const datasets = [
      line(t(CHARTS, "しきい値"), stairs, "#1f5fbf"),
      line(t(CHARTS, "入力"), [{ x: 0, y: plot.input }, { x: n, y: plot.input }], "#c00000"),
      line(t(CHARTS, "最終コードの区間"), [{ x: 0, y: plot.interval[1] }, { x: n, y: plot.interval[1] }], "#3a9a3a",
        { fill: "+1", backgroundColor: "rgba(58,154,58,0.25)", borderWidth: 0.5 }),
      line("", [{ x: 0, y: plot.interval[0] }, { x: n, y: plot.interval[0] }], "#3a9a3a", { borderWidth: 0.5 }),
    ];
    return { type: "line", data: { datasets },
      options: options(caps.title, axes({ min: 0, max: n }, { min: 0, max: 1 }, caps.x, caps.y)) };
  }

  function drawSar() {
    const plot = ex.data.sar.plot, caps = plot.captions, stairs = sarStairs(plot);
    chart("ex-sar-plot", sarChart(plot));
    describe("ex-sar-plot", caps, plot.summary);
    // The last steps drawn again inside the codes that were left before them.
    const z = plot.zoom;
    const zoomed = stairs.filter((p) => p.x >= z.first - 1 && p.x <= z.last);
    chart("ex-sar-under", { type: "line", data: { datasets: [
      line(t(CHARTS, "しきい値"), zoomed, "#1f5fbf"),
      line(t(CHARTS, "入力"), [{ x: z.first - 1, y: plot.input }, { x: z.last, y: plot.input }], "#c00000"),
    ] }, options: options("", axes({ min: z.first - 1, max: z.last }, { min: z.low, max: z.high }, caps.x, caps.y)) });
    describe("ex-sar-under", caps, plot.summary);
  }

  // The delta-sigma plot's window of cycles, from the cycle windowStart on.
  function deltaSigmaChart(plot, windowStart) {
    const caps = plot.captions;
    const cycles = plot.bits.length, width = Math.min(plot.window, cycles);
    const first = cycles > plot.window ? windowStart : 0, last = first + width;
    const integrator = [], pulses = [], average = [];
    integrator.push({ x: first, y: plot.integrator[first] });
    for (let i = first; i < last; ++i) {
      integrator.push({ x: i + 1, y: plot.integrator[i + 1] });
      pulses.push({ x: i, y: plot.bits[i] }, { x: i + 1, y: plot.bits[i] });
      average.push({ x: i + 1, y: plot.average[i] });
    }
    const datasets = [
      line(t(CHARTS, "積分器"), integrator, "#1f5fbf"),
      line(t(CHARTS, "出力ビット"), pulses, "#7a7a7a"),
      line(t(CHARTS, "平均"), average, "#3a9a3a"),
      line(t(CHARTS, "入力"), [{ x: first, y: plot.input }, { x: last, y: plot.input }], "#c00000"),
    ];
    return { type: "line", data: { datasets },
      options: options(caps.title, axes({ min: first, max: last }, {}, caps.x, caps.y)) };
  }

  function drawDeltaSigma() {
    const plot = ex.data.delta_sigma.plot;
    chart("ex-delta_sigma-plot", deltaSigmaChart(plot, ex.windowStart));
    $("ex-window").value = String(plot.bits.length > plot.window ? ex.windowStart : 0);
    describe("ex-delta_sigma-plot", plot.captions, plot.summary);
  }

  function drawTransfer() {
    const plot = ex.data.comparison.plot, caps = plot.captions;
    const xy = (points) => points.map(([x, y]) => ({ x, y }));
    chart("ex-comparison-plot", { type: "line", data: { datasets: [
      line(t(CHARTS, "出力コード"), xy(plot.staircase), "#1f5fbf"),
      line(t(CHARTS, "現在の入力"), [{ x: plot.marker[0], y: plot.marker[1] }], "#c00000",
        { showLine: false, pointRadius: 5 }),
    ] }, options: options(caps.title, axes({ min: plot.low, max: plot.high }, { min: plot.low, max: plot.high },
      caps.x, caps.y)) });
    describe("ex-comparison-plot", caps, plot.summary);
    const marker = plot.marker_error ? [{ x: plot.marker_error[0], y: plot.marker_error[1] }] : [];
    chart("ex-comparison-under", { type: "line", data: { datasets: [
      line(t(CHARTS, "量子化誤差"), xy(plot.error), "#1f5fbf"),
      line(t(CHARTS, "現在の入力の誤差"), marker, "#c00000", { showLine: false, pointRadius: 5 }),
    ] }, options: options("", axes({ min: plot.low, max: plot.high }, { min: -1.1, max: 0.6 }, caps.x, "LSB")) });
    describe("ex-comparison-under", caps, plot.summary);
  }

  const errorPoints = (list) => list.time.map((x, i) => ({ x, y: list.drawn[i] }));
  const envelope = (list) => list.map((y, i) => ({ x: i + 1, y }));

  // How fast each converter's error falls, as 解説 and the handout draw it.
  function resolutionChart(r) {
    const log = { type: "logarithmic" };
    const zeros = [...r.sar.zeros, ...r.delta_sigma.zeros].map((x) => ({ x, y: r.zero_level }));
    return { type: "line", data: { datasets: [
      line(t(CHARTS, "逐次比較型の誤差"), errorPoints(r.sar), "#1f5fbf", { pointRadius: 2 }),
      line(t(CHARTS, "ΔΣ型の誤差"), errorPoints(r.delta_sigma), "#3a9a3a", { pointRadius: 1 }),
      line("2<sup>−k</sup>", envelope(r.sar_envelope), "#1f5fbf", { borderDash: [4, 4] }),
      line("1/m", envelope(r.delta_sigma_envelope), "#3a9a3a", { borderDash: [4, 4] }),
      line(t(CHARTS, "誤差 0 (2<sup>−24</sup> に表示)"), zeros, "#c00000", { showLine: false, pointRadius: 4 }),
    ] }, options: options(t(RESOLUTION, "分解能と時間：ステップごと・サイクルごとの誤差"), axes(log, log,
      t(RESOLUTION, "ステップ k / サイクル m"), t(RESOLUTION, "誤差の大きさ |推定 − 入力|"))) };
  }

  function drawResolution() {
    const r = ex.data.resolution, log = { type: "logarithmic" };
    const config = resolutionChart(r), title = config.options.plugins.title.text;
    chart("ex-resolution-plot", config);
    $("ex-resolution-plot").setAttribute("aria-label", plain(`${title}。${r.sentence}`));
    $("ex-resolution-sentence").innerHTML = rich(r.sentence);
    const worstTitle = t(RESOLUTION, "入力 k/1024 すべてでの ΔΣ型の最大の誤差");
    const worst = errorPoints(r.worst);
    chart("ex-worst-plot", { type: "line", data: { datasets: [
      line(t(CHARTS, "最大の誤差 (k/1024)"), worst, "#3a9a3a"),
      line("1/m", envelope(r.delta_sigma_envelope), "#7a7a7a", { borderDash: [4, 4] }),
      line("2/m", envelope(r.delta_sigma_envelope.map((y) => 2 * y)), "#7a7a7a", { borderDash: [2, 2] }),
    ] }, options: options(worstTitle, axes(log, log, t(RESOLUTION, "サイクル m"),
      t(RESOLUTION, "誤差の大きさ |推定 − 入力|"))) });
    $("ex-worst-plot").setAttribute("aria-label", plain(`${worstTitle}。${r.worst_sentence}`));
    $("ex-worst-sentence").innerHTML = rich(r.worst_sentence);
  }


  // ---- the lesson -----------------------------------------------------------

  const ls = { built: false, state: null };

  function buildLesson() {
    const view = $("lesson-view");
    view.className = "explain";
    view.innerHTML = `
      <h1 id="ls-title"></h1>
      <fieldset class="no-print"><legend data-l="レッスン"></legend>
        <div class="row"><label for="ls-input" data-x="入力電圧 (フルスケール 1)："></label>
          <input type="text" id="ls-input" autocomplete="off" spellcheck="false" value="0.3"></div>
        <div class="row"><label for="ls-bits" data-x="ビット数："></label>
          <input type="number" id="ls-bits" min="1" max="16" value="8">
          <label for="ls-cycles" data-x="サイクル数："></label>
          <input type="number" id="ls-cycles" min="1" max="4096" value="30">
          <label for="ls-asked" data-l="質問するサイクル数："></label>
          <input type="number" id="ls-asked" min="1" max="4096" value="8"></div>
        <div class="row">
          <label class="check"><input type="checkbox" id="ls-predict" checked><span data-l="予想モード"></span></label>
          <label class="check"><input type="checkbox" id="ls-harder"><span data-l="しきい値も自分で求める"></span></label>
          <label class="check"><input type="checkbox" id="ls-classroom"><span data-c="授業用表示"></span></label>
        </div>
      </fieldset>
      <p id="ls-sentence" role="status" aria-live="polite"></p>
      <p id="ls-question"></p>
      <div class="row no-print" id="ls-threshold-row" hidden>
        <label for="ls-threshold" data-l="しきい値："></label>
        <input type="text" id="ls-threshold" autocomplete="off" spellcheck="false" inputmode="decimal">
        <button type="button" id="ls-threshold-button" data-l="しきい値を答える"></button></div>
      <div class="lesson-answers no-print">
        <button type="button" id="ls-back" data-l="戻る"></button>
        <button type="button" id="ls-one" class="answer">1</button>
        <button type="button" id="ls-zero" class="answer">0</button>
        <button type="button" id="ls-next" data-l="次へ"></button>
      </div>
      <p id="ls-score" aria-live="polite"></p>
      <p id="ls-summary"></p>
      <div id="ls-result-box" hidden>
        <h2 data-p="提出用の結果"></h2>
        <p id="ls-result"></p>
        <div class="row no-print"><button type="button" id="ls-copy" data-p="結果をコピー"></button>
          <button type="button" id="ls-print" data-p="結果を印刷"></button></div>
      </div>`;
    for (const id of ["ls-input", "ls-bits", "ls-cycles", "ls-asked", "ls-predict", "ls-harder"]) {
      $(id).addEventListener("change", startLesson);
    }
    $("ls-harder").addEventListener("change", () => actLesson("level", $("ls-harder").checked ? "1" : "0"));
    $("ls-classroom").addEventListener("change", () => {
      document.body.classList.toggle("classroom", $("ls-classroom").checked);
      actLesson("reading", $("ls-classroom").checked ? "1" : "0");
    });
    $("ls-back").addEventListener("click", () => actLesson("back"));
    $("ls-next").addEventListener("click", () => actLesson("next"));
    $("ls-one").addEventListener("click", () => actLesson("one"));
    $("ls-zero").addEventListener("click", () => actLesson("zero"));
    const typed = () => {
      if (actLesson("threshold", $("ls-threshold").value.normalize("NFKC").trim())) $("ls-threshold").value = "";
    };
    $("ls-threshold-button").addEventListener("click", typed);
    $("ls-threshold").addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing && event.keyCode !== 229) {
        event.preventDefault();
        typed();
      }
    });
    // As on the desktop: 1 and 0 answer, Enter goes on, anywhere but in a box being typed into.
    document.addEventListener("keydown", (event) => {
      if ($("lesson-view").hidden || event.isComposing || event.ctrlKey || event.metaKey || event.altKey) return;
      const target = event.target;
      if (target.tagName === "INPUT" && (target.type === "text" || target.type === "number")) return;
      const act = { 1: "one", 0: "zero", Enter: "next" }[event.key];
      // Enter on a button of the lesson's own goes on as on the desktop; on another, it presses it.
      if (!act || (target.tagName === "BUTTON" && !target.closest(".lesson-answers"))) return;
      event.preventDefault();
      actLesson(act);
    });
    $("ls-copy").addEventListener("click", async () => {
      say((await copied(lessonResult())) ? t(PAGE, "結果をコピーしました。")
        : t(PAGE, "コピーできませんでした。表示された文字を選んでコピーしてください。"));
    });
    $("ls-print").addEventListener("click", () => window.print());
    ls.built = true;
  }

  function wordLesson() {
    $("ls-title").textContent = t(LESSON, "レッスン");
    const view = $("lesson-view");
    for (const e of view.querySelectorAll("[data-l]")) e.textContent = t(LESSON, e.dataset.l);
    for (const e of view.querySelectorAll("[data-x]")) e.textContent = t(WINDOW, e.dataset.x);
    for (const e of view.querySelectorAll("[data-c]")) e.textContent = t(CLASSROOM, e.dataset.c);
    for (const e of view.querySelectorAll("[data-p]")) e.textContent = t(PAGE, e.dataset.p);
    $("ls-one").setAttribute("aria-label", t(LESSON, "答え 1"));
    $("ls-zero").setAttribute("aria-label", t(LESSON, "答え 0"));
    $("ls-threshold").placeholder = t(LESSON, "例：3/8");
  }

  function startLesson() {
    const number = (id) => Number($(id).value);
    const state = kelvasto.lessonStart($("ls-input").value, number("ls-bits"), number("ls-cycles"), number("ls-asked"),
      $("ls-predict").checked, $("ls-harder").checked, language);
    if ($("ls-classroom").checked) kelvasto.lessonAct("reading", "1", language);
    showLesson(JSON.parse(state));
  }

  // One act of the student's through the lesson core; whether it was taken.
  function actLesson(act, typed = "") {
    const state = JSON.parse(kelvasto.lessonAct(act, typed, language));
    showLesson(state);
    return state !== null && state.done;
  }

  // The score and the decisions missed, as a short text for the school's platform.
  function lessonResult() {
    const s = ls.state;
    return s ? `${$("ls-input").value}\n${s.summary}` : "";
  }

  function showLesson(state) {
    ls.state = state;
    const on = state !== null;
    for (const id of ["ls-back", "ls-next"]) $(id).hidden = !on;
    const predicting = on && state.predicting;
    for (const id of ["ls-one", "ls-zero"]) $(id).hidden = !predicting;
    $("ls-threshold-row").hidden = !(on && state.awaiting_threshold);
    const sentence = $("ls-sentence");
    sentence.innerHTML = on ? rich(state.sentence) : "";
    sentence.classList.toggle("right", on && state.verdict === true);
    sentence.classList.toggle("wrong", on && state.verdict === false);
    $("ls-question").innerHTML = on ? rich(state.question) : "";
    $("ls-score").innerHTML = predicting ? rich(state.score) : "";
    $("ls-summary").innerHTML = on ? rich(state.summary) : "";
    const ended = on && state.finished;
    $("ls-result-box").hidden = !ended;
    $("ls-result").innerHTML = ended ? rich(lessonResult()) : "";
    if (on && state.awaiting_threshold && !$("lesson-view").hidden &&
      document.activeElement !== $("ls-threshold")) $("ls-threshold").focus();
    document.dispatchEvent(new CustomEvent("kelvasto-lesson"));
  }

  // ---- printed pages ----------------------------------------------------------

  const pr = { built: false };

  function buildPrinting() {
    const view = $("print-view");
    view.className = "explain";
    view.innerHTML = `
      <h1 id="pr-title"></h1>
      <fieldset><legend id="pr-legend"></legend>
        <div class="row"><label class="check"><input type="radio" name="pr-kind" value="worksheet" checked>
          <span id="pr-worksheet"></span></label>
          <label class="check"><input type="radio" name="pr-kind" value="handout"><span id="pr-handout"></span></label></div>
        <div class="row"><label for="pr-input" data-x="入力電圧 (フルスケール 1)："></label>
          <input type="text" id="pr-input" autocomplete="off" spellcheck="false" value="0.3"></div>
        <div class="row"><label for="pr-bits" data-x="ビット数："></label>
          <input type="number" id="pr-bits" min="1" max="16" value="8">
          <label for="pr-cycles" data-x="サイクル数："></label>
          <input type="number" id="pr-cycles" min="1" max="4096" value="30"></div>
        <div class="row"><button type="button" id="pr-print"></button></div>
        <p id="pr-refusal" class="refused" role="alert" hidden></p>
      </fieldset>
      <div class="sheets" id="pr-sheets"></div>`;
    for (const element of view.querySelectorAll("input")) element.addEventListener("change", layOutDocument);
    $("pr-print").addEventListener("click", () => window.print());
    pr.built = true;
  }

  function wordPrinting() {
    $("pr-title").textContent = t(PAGE, "印刷");
    $("pr-legend").textContent = t(PAGE, "印刷するもの");
    $("pr-worksheet").textContent = t(PAGE, "ワークシートと解答");
    $("pr-handout").textContent = t(PAGE, "配布資料");
    $("pr-print").textContent = t(PAGE, "印刷…");
    for (const e of $("print-view").querySelectorAll("[data-x]")) e.textContent = t(WINDOW, e.dataset.x);
  }

  // A chart drawn once at three device pixels a CSS pixel, sharp on paper, and kept as a
  // picture of the box's size: a live chart may not be drawn again in time for the print.
  const PRINTED_PIXEL_RATIO = 3;

  function chartPicture(config, box) {
    const width = box.clientWidth, height = box.clientHeight;
    const holder = document.createElement("div");
    holder.style.cssText = `position:fixed;left:-${width + 100}px;top:0;width:${width}px;height:${height}px`;
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    holder.appendChild(canvas);
    document.body.appendChild(holder);
    Object.assign(config.options, { responsive: false, devicePixelRatio: PRINTED_PIXEL_RATIO });
    const drawn = new Chart(canvas, Object.assign(config, { plugins: [richText] }));
    const picture = new Image(width, height);
    picture.src = canvas.toDataURL("image/png");
    drawn.destroy();
    holder.remove();
    return picture;
  }

  // Plots in a row, each its title, its picture and its legend, in a band of the
  // part's height, apart from what stands above it when asked; the pictures are drawn
  // once the band has its place.
  function plotBand(block) {
    const { configs, summaries } = block;
    return `<div class="plot-band${block.apart ? " apart" : ""}" style="height:${block.most}mm">${configs.map((config, i) =>
      `<figure><p class="chart-title">${chartTitle(config)}</p><div class="picture" role="img"
        aria-label="${escaped(plain(`${config.options.plugins.title.text}。${summaries[i]}`))}"></div>
        <ul class="legend">${chartLegend(config)}</ul></figure>`).join("")}</div>`;
  }

  // Form1 as it looks after one press on the text, still, scaled to the frame's width.
  function form1Picture(frame, text) {
    const picture = document.createElement("div");
    picture.className = "form1";
    picture.setAttribute("inert", "");
    picture.style.width = `${form.width / TWIPS_PER_PIXEL}px`;
    picture.style.height = `${form.height / TWIPS_PER_PIXEL}px`;
    addForm1Controls(picture, text, false).report.appendChild(reportRuns(JSON.parse(kelvasto.press(text)).runs));
    const scale = frame.clientWidth / (form.width / TWIPS_PER_PIXEL);
    picture.style.transform = `scale(${scale})`;
    frame.style.height = `${(form.height / TWIPS_PER_PIXEL) * scale}px`;
    frame.setAttribute("role", "group");
    frame.setAttribute("aria-label", form.layout.caption);
    frame.appendChild(picture);
  }

  function tableHtml(table, blank = [], writeIn = false) {
    const head = `<thead><tr>${table.headers.map((h) => `<th>${rich(h)}</th>`).join("")}</tr></thead>`;
    const rows = table.rows.map((row) => `<tr${writeIn ? ' class="write"' : ""}>${row.map((cell, j) =>
      `<td>${blank.includes(j) ? "" : rich(cell)}</td>`).join("")}</tr>`);
    return { head, rows };
  }

  // The desktop's heights of the plots: the two side by side shrink to the least to stay
  // on their page; the resolution plot's log axes need its whole height.
  const PLOTS_MM = 70, LEAST_PLOTS_MM = 45, RESOLUTION_MM = 90;

  // A part as blocks that may each go on a new page: a table's rows one by one, under
  // its header row again on each page it runs on to; plots in a band of their height,
  // which shrinks to its least height to stay on its page, never lower.
  function partBlocks(part, text) {
    switch (part.kind) {
      case "heading":
        return [`<h2>${rich(part.title)}</h2><p>${rich(part.settings)}</p><p>${rich(part.start)}</p>`];
      case "paragraph": return [`<p>${rich(part.text)}</p>`];
      case "rules":
        return [`<h3>${rich(part.caption)}</h3><ul class="rules">${part.rules.map((r) => `<li>${rich(r)}</li>`).join("")}</ul>`];
      case "answers":
        return [`<h3>${rich(part.caption)}</h3><table class="answers">${part.labels.map((label, i) =>
          `<tr class="write"><td>${rich(label)}</td><td>${part.values.length ? rich(part.values[i]) : ""}</td></tr>`).join("")}</table>`];
      case "table":
      case "estimates": {
        const { head, rows } = tableHtml(part.table, part.blank_columns || [], part.write_in);
        const table = { caption: `<h3>${rich(part.caption)}</h3>`, head, rows };
        return part.window_shown ? [{ window: text, table }] : [table];
      }
      case "plots": {
        const configs = [sarChart(part.sar), deltaSigmaChart(part.delta_sigma, 0)];
        return [{ configs, summaries: [part.sar.summary, part.delta_sigma.summary], most: PLOTS_MM,
          least: LEAST_PLOTS_MM }];
      }
      case "resolution":
        return [{ configs: [resolutionChart(part.resolution)], summaries: [part.resolution.sentence],
          most: RESOLUTION_MM, least: RESOLUTION_MM, apart: true }];
      case "diagram":
        return [`<h3>${rich(part.caption)}</h3><div class="diagram">${part.sar ? sarSvg(part.sar) : deltaSigmaSvg(part.delta_sigma)}</div>`];
      default: return [];
    }
  }

  const MILLIMETRE = 96 / 25.4;  // CSS pixels

  // The main window's picture with the estimates beside it.
  function windowBeside(table) {
    return `<div class="window-beside"><div class="window-picture"></div><div class="estimates">${table.caption}
      <table>${table.head}<tbody>${table.rows.join("")}</tbody></table></div></div>`;
  }

  function layOutDocument() {
    const kind = $("print-view").querySelector("input[name=pr-kind]:checked").value;
    const data = JSON.parse(kelvasto.document(kind, JSON.stringify([$("pr-input").value]), Number($("pr-bits").value),
      Number($("pr-cycles").value), language));
    const refusal = $("pr-refusal");
    refusal.hidden = data.refusal === undefined;
    if (data.refusal !== undefined) {
      refusal.textContent = data.refusal;
      return;
    }
    const sheets = $("pr-sheets");
    sheets.replaceChildren();
    for (const unit of data.pages) {
      const pages = [];
      const newPage = () => {
        const sheet = document.createElement("div");
        sheet.className = "sheet";
        if (unit.header_fields.length) {
          sheet.insertAdjacentHTML("beforeend", `<div class="fields">${unit.header_fields.map((f, i) =>
            `<span${i === 3 ? ' class="name"' : ""}>${rich(f)}</span>`).join("")}</div>`);
        }
        sheet.insertAdjacentHTML("beforeend", '<div class="body"></div><div class="foot"></div>');
        sheets.appendChild(sheet);
        pages.push(sheet);
        // The footer takes its room from the start; its count is known at the end.
        footer(sheet, pages.length);
        return sheet.querySelector(".body");
      };
      const footer = (sheet, k) => {
        sheet.querySelector(".foot").textContent = place(t("handout::pages", "%1 — %2 / %3"), unit.footer, k, pages.length);
      };
      let body = newPage();
      const fits = () => body.scrollHeight <= body.clientHeight;
      // A block, held together, where the page has room for it, else at the top of the
      // next; finish completes it where it stands.
      const put = (html, finish = () => {}) => {
        const block = `<div class="block">${html}</div>`;
        body.insertAdjacentHTML("beforeend", block);
        finish(body.lastElementChild);
        if (!fits() && body.children.length > 1) {
          body.lastElementChild.remove();
          body = newPage();
          body.insertAdjacentHTML("beforeend", block);
          finish(body.lastElementChild);
        }
      };
      const putPlots = (block) => {
        const html = plotBand(block);
        body.insertAdjacentHTML("beforeend", html);
        let band = body.lastElementChild;
        if (!fits()) {
          // A pixel short of the room, which the page's heights give rounded.
          const room = Math.floor(band.offsetHeight - (body.scrollHeight - body.clientHeight)) - 1;
          if (room >= block.least * MILLIMETRE) {
            band.style.height = `${room}px`;
          } else if (body.children.length > 1) {
            band.remove();
            body = newPage();
            body.insertAdjacentHTML("beforeend", html);
            band = body.lastElementChild;
          }
        }
        band.configs = block.configs;
      };
      // The estimates beside the window's picture while every cell of theirs stands on one
      // line there, else below it across the width; whether they went beside it.
      const putWindow = (block) => {
        body.insertAdjacentHTML("beforeend", windowBeside(block.table));
        const table = body.lastElementChild.querySelector("table");
        const beside = table.offsetWidth <= table.parentElement.clientWidth;
        body.lastElementChild.remove();
        put(beside ? windowBeside(block.table) : '<div class="window-picture alone"></div>',
          (held) => form1Picture(held.querySelector(".window-picture"), block.window));
        return beside;
      };
      for (const part of unit.parts) {
        for (let block of partBlocks(part, unit.text)) {
          if (typeof block === "string") {
            put(block);
            continue;
          }
          if (block.configs) {
            putPlots(block);
            continue;
          }
          if (block.window !== undefined) {
            if (putWindow(block)) continue;
            block = block.table;
          }
          body.insertAdjacentHTML("beforeend", block.caption);
          let table = null;
          const startTable = () => {
            body.insertAdjacentHTML("beforeend", `<table>${block.head}<tbody></tbody></table>`);
            table = body.lastElementChild.tBodies[0];
          };
          startTable();
          for (const row of block.rows) {
            table.insertAdjacentHTML("beforeend", row);
            if (!fits()) {
              table.lastElementChild.remove();
              // A caption left alone at the foot of a page goes over with its table.
              if (table.children.length === 0) {
                body.lastElementChild.remove();
                body.lastElementChild.remove();
                body = newPage();
                body.insertAdjacentHTML("beforeend", block.caption);
              } else {
                body = newPage();
              }
              startTable();
              table.insertAdjacentHTML("beforeend", row);
            }
          }
        }
      }
      pages.forEach((sheet, i) => footer(sheet, i + 1));
    }
    for (const band of sheets.querySelectorAll(".plot-band")) {
      band.querySelectorAll(".picture").forEach((box, i) => box.appendChild(chartPicture(band.configs[i], box)));
    }
    document.dispatchEvent(new CustomEvent("kelvasto-document"));
  }

  // ---- 信号 -----------------------------------------------------------------

  const sg = { built: false, data: null, drawn: {} };
  // Each plot: its place in the page, the desktop's name for its files, its table.
  const SIGNAL_PLOTS = [["waveform", "signals", "time"], ["modulator", "modulator", "time"],
    ["spectrum", "spectrum", "spectrum"], ["sqnr", "sqnr", "sqnr"], ["amplitude", "amplitude", "amplitude"]];
  const SHAPES = [["sine", "正弦波"], ["triangle", "三角波"], ["step", "ステップ"], ["constant", "一定"]];
  const powersOfTwo = (least, most) => { const v = []; for (let n = least; n <= most; n *= 2) v.push(n); return v; };
  // The spectrum's runs of bins, one a column of the plot, within the desktop's bounds.
  const spectrumRuns = () => Math.min(2400, Math.max(64, Math.ceil($("sg-spectrum-plot").parentElement.clientWidth)));

  function buildSignals() {
    const view = $("signal-view");
    view.className = "explain";
    const number = (id, label, min, max, step, value) =>
      `<div class="row"><label for="${id}" data-s="${label}"></label>
        <input type="number" id="${id}" min="${min}" max="${max}" step="${step}" value="${value}"></div>`;
    const choice = (id, label, values, value) =>
      `<div class="row"><label for="${id}" data-s="${label}"></label><select id="${id}">${values.map((v) =>
        `<option value="${v}"${v === value ? " selected" : ""}>${v}</option>`).join("")}</select></div>`;
    const plot = (key, title) => `<section id="sg-${key}-box"><h2 data-s="${title}"></h2>
        <div class="plot"><canvas id="sg-${key}-plot" role="img"></canvas></div>
        <div class="row"><button type="button" id="sg-${key}-png" data-s="画像を保存…"></button>
          <button type="button" id="sg-${key}-csv" data-s="CSV を保存…"></button></div></section>`;
    view.innerHTML = `
      <h1 id="sg-title"></h1>
      <div class="signal-settings">
        <fieldset><legend data-s="入力"></legend>
          <div class="row"><label for="sg-shape" data-s="形："></label><select id="sg-shape">${SHAPES.map(([v]) =>
            `<option value="${v}"></option>`).join("")}</select></div>
          ${number("sg-amplitude", "振幅：", 0, 1, 0.05, 0.3)}
          ${number("sg-offset", "中心：", -1, 2, 0.05, 0.5)}
          ${number("sg-periods", "周期数：", 1, 32768, 1, 31)}
        </fieldset>
        <fieldset><legend data-s="変換器"></legend>
          ${choice("sg-cycles", "サイクル数：", powersOfTwo(64, 65536), 65536)}
          ${number("sg-order", "ΔΣ の次数：", 1, 2, 1, 1)}
          ${choice("sg-osr", "OSR：", powersOfTwo(4, 1024), 64)}
          ${number("sg-bits", "逐次比較のビット数：", 1, 16, 1, 8)}
        </fieldset>
        <fieldset><legend data-s="フィルタと表示"></legend>
          ${number("sg-average", "移動平均の長さ：", 1, 65536, 1, 64)}
          ${number("sg-sinc2", "sinc² の長さ：", 1, 65536, 1, 64)}
          ${number("sg-shown", "表示するサイクル数：", 16, 4096, 16, 256)}
          <input type="range" id="sg-first" min="0" max="0" value="0">
        </fieldset>
      </div>
      <div id="sg-sentences" role="status" aria-live="polite">
        <p id="sg-result"></p><p id="sg-stream"></p><p id="sg-clocks"></p><p id="sg-model"></p></div>
      <div class="signal-plots">
        ${plot("waveform", "入力と復元")}${plot("modulator", "変調器")}${plot("spectrum", "スペクトル")}
        ${plot("sqnr", "SQNR と OSR")}${plot("amplitude", "SQNR と振幅")}
      </div>`;
    for (const id of ["sg-shape", "sg-amplitude", "sg-offset", "sg-periods", "sg-cycles", "sg-order", "sg-osr",
      "sg-bits", "sg-average", "sg-sinc2", "sg-shown"]) {
      $(id).addEventListener("input", () => updateSignals(true));
    }
    $("sg-first").addEventListener("input", () => updateSignals(false));
    // Saved under the desktop's names, signal_signals.png and so on, each CSV the desktop's table.
    for (const [key, name, table] of SIGNAL_PLOTS) {
      $(`sg-${key}-png`).addEventListener("click", () => downloadPlot(`signal_${name}.png`, `sg-${key}-plot`));
      $(`sg-${key}-csv`).addEventListener("click", () => downloadText(`signal_${name}.csv`, kelvasto.signalTable(table)));
    }
    sg.built = true;
  }

  function wordSignals() {
    $("sg-title").textContent = t(SIGNALS, "信号");
    for (const element of $("signal-view").querySelectorAll("[data-s]")) element.textContent = t(SIGNALS, element.dataset.s);
    SHAPES.forEach(([, name], i) => { $("sg-shape").options[i].text = t(SIGNALS, name); });
    $("sg-first").setAttribute("aria-label", t(SIGNALS, "表示の始まりのサイクル"));
  }

  function signalSettings(opening) {
    const value = (id) => Number($(id).value);
    return { shape: $("sg-shape").value, amplitude: value("sg-amplitude"), offset: value("sg-offset"),
      periods: value("sg-periods"), cycles: value("sg-cycles"), order: value("sg-order"), osr: value("sg-osr"),
      sar_bits: value("sg-bits"), filter_length: value("sg-average"), sinc2_length: value("sg-sinc2"),
      first: opening ? -1 : value("sg-first"), count: value("sg-shown"), runs: spectrumRuns() };
  }

  // Every change of a setting analyses again at once and opens the time plots where the
  // desktop opens them; moving the window only redraws. The sweep of the amplitudes,
  // which the desktop runs beside the rest, is made by the sweep's worker, or where there
  // is none once the rest is on the screen, and then its plot and sentence are drawn.
  function updateSignals(opening, sweep = false) {
    cancelAnimationFrame(sg.sweepFrame);
    clearTimeout(sg.sweepTimer);
    const settings = signalSettings(opening);
    settings.sweep = sweep;
    const data = JSON.parse(kelvasto.signalView(JSON.stringify(settings), language));
    if (data.error) return;
    if (data.sweep_pending) askSweep(JSON.stringify(settings));
    sg.data = data;
    const first = $("sg-first");
    first.max = String(data.window.cycles - data.window.count);
    first.step = String(Math.max(1, Math.floor(data.window.count / 8)));
    first.value = String(data.window.first);
    for (const key of ["result", "stream", "clocks", "model"]) $(`sg-${key}`).innerHTML = rich(data.sentences[key]);
    drawSignals();
    document.dispatchEvent(new CustomEvent("kelvasto-signal"));
  }

  // The SQNR against the amplitude, some 400 ms at 65,536 cycles on one thread, is
  // swept by workers that run the page's own module, its levels shared among them as
  // the desktop shares them among its threads, so that the page answers meanwhile; the
  // page's module finishes the sweep, keeps it and draws it. A change made meanwhile
  // asks again once the answers are in. Where no worker can be made, the page sweeps
  // after the frame.
  const LEVELS = 61;  // -60 dBFS to full scale
  const sweeper = { workers: [], failed: false, waiting: 0, parts: [], settings: null, answered: null };

  function sweeperWork() {  // in a worker, after the module's text
    let module = null;
    self.onmessage = (event) => {
      const asked = event.data;
      if (asked.binary) {
        module = createKelvasto({ wasmBinary: asked.binary });
        return;
      }
      module.then((kelvasto) => self.postMessage({ part: asked.part,
        levels: kelvasto.signalSweepLevels(asked.settings, asked.first, asked.count) }));
    };
  }

  // One worker a core beside the page's, four at most: each holds a module of its own.
  function startSweeper() {
    const count = Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
    try {
      const text = `${$("module-script").textContent}\n(${sweeperWork})();`;
      const url = URL.createObjectURL(new Blob([text], { type: "text/javascript" }));
      for (let i = 0; i < count; ++i) {
        const worker = new Worker(url);
        worker.onmessage = sweptPart;
        worker.onerror = (event) => {
          event.preventDefault();
          stopSweeper();
          updateSignals(false);
        };
        worker.postMessage({ binary: wasmBytes });
        sweeper.workers.push(worker);
      }
    } catch (error) {
      stopSweeper();
    }
  }

  function stopSweeper() {
    for (const worker of sweeper.workers) worker.terminate();
    sweeper.workers = [];
    sweeper.failed = true;
    sweeper.waiting = 0;
  }

  function askSweep(settings) {
    if (!sweeper.workers.length && !sweeper.failed) startSweeper();
    // A sweep the module would not keep is made here rather than asked for again.
    if (!sweeper.workers.length || settings === sweeper.answered) {
      sg.sweepFrame = requestAnimationFrame(() => { sg.sweepTimer = setTimeout(() => updateSignals(false, true), 0); });
      return;
    }
    if (sweeper.waiting) return;
    const count = sweeper.workers.length, share = Math.ceil(LEVELS / count);
    sweeper.settings = settings;
    sweeper.parts = new Array(count);
    sweeper.waiting = count;
    sweeper.workers.forEach((worker, part) => worker.postMessage({ settings, part, first: part * share, count: share }));
  }

  function sweptPart(event) {
    if (!sweeper.waiting) return;
    sweeper.parts[event.data.part] = JSON.parse(event.data.levels);
    if (--sweeper.waiting) return;
    // A part refused leaves the sweep to the page, as does one the module will not keep.
    sweeper.answered = sweeper.settings;
    if (sweeper.parts.every(Array.isArray)) {
      const levels = [[], []];
      for (const part of sweeper.parts) part.forEach((order, i) => levels[i].push(...order));
      kelvasto.signalTakeSweep(sweeper.settings, JSON.stringify(levels));
    }
    updateSignals(false);
  }

  const pairs = (flatLine) => {
    const points = new Array(flatLine.length / 2);
    for (let i = 0; i < points.length; ++i) points[i] = { x: flatLine[2 * i], y: flatLine[2 * i + 1] };
    return points;
  };
  const marks = (label, flatLine, colour, shape = "circle") =>
    line(label, pairs(flatLine), colour, { showLine: false, pointRadius: 3, pointStyle: shape });

  // The band 0 to its edge shaded behind the spectrum, as the desktop shades it.
  const bandShade = {
    id: "bandShade",
    beforeDatasetsDraw(instance) {
      const edge = instance.config.options.bandEdge;
      if (!edge) return;
      const { ctx, chartArea, scales } = instance;
      const right = Math.min(scales.x.getPixelForValue(edge), chartArea.right);
      ctx.save();
      ctx.fillStyle = "rgba(0,158,115,0.15)";
      ctx.fillRect(chartArea.left, chartArea.top, right - chartArea.left, chartArea.bottom - chartArea.top);
      ctx.restore();
    },
  };

  // A plot whose lines and words are those it shows is left as it is: a new word length
  // moves two of the five plots, a new amplitude four.
  function plotChanged(key, ...parts) {
    const drawn = JSON.stringify([language, ...parts]);
    if (sg.drawn[key] === drawn) return false;
    sg.drawn[key] = drawn;
    return true;
  }

  function drawSignals() {
    const d = sg.data, w = d.window;
    const span = { min: w.first, max: w.first + w.count };
    const time = t(PLOTS, "サイクル");
    if (plotChanged("waveform", w, d.waveform)) drawWaveform(d, span, time);
    if (plotChanged("modulator", w, d.modulator)) drawModulator(d, span, time);
    if (plotChanged("spectrum", d.spectrum)) drawSpectrum(d.spectrum);
    if (plotChanged("sqnr", d.sqnr)) drawSqnr(d.sqnr);
    if (plotChanged("amplitude", d.amplitude)) drawAmplitudes(d.amplitude);
    for (const key of ["waveform", "modulator", "spectrum", "sqnr", "amplitude"]) {
      $(`sg-${key}-plot`).setAttribute("aria-label", plain(`${$(`sg-${key}-box`).querySelector("h2").textContent}。${d.sentences.result}`));
    }
  }

  function drawWaveform(d, span, time) {
    chart("sg-waveform-plot", { type: "line", data: { datasets: [
      line(t(PLOTS, "入力"), pairs(d.waveform.input), "#d55e00", { borderDash: [6, 3], borderWidth: 2 }),
      line(t(PLOTS, "移動平均"), pairs(d.waveform.average), "#0072b2"),
      line(t(PLOTS, "sinc² 間引きフィルタ"), pairs(d.waveform.sinc2), "#009e73", { borderDash: [8, 3, 2, 3], borderWidth: 2 }),
      marks(t(PLOTS, "間引いた出力 (OSR クロックごと)"), d.waveform.decimated, "#009e73"),
      line(t(PLOTS, "逐次比較 (保持)"), pairs(d.waveform.sar), "#000000", { borderDash: [2, 3], borderWidth: 2 }),
      line(d.waveform.overload.length ? t(PLOTS, "過負荷の始まり") : "", pairs(d.waveform.overload), "#d55e00", { borderWidth: 2.5 }),
    ] }, options: options(t(PLOTS, "入力とビット列から戻した信号"),
      axes(span, { min: d.waveform.low, max: d.waveform.high }, time, t(PLOTS, "値 (フルスケール 1)"))) });
  }

  function drawModulator(d, span, time) {
    const modulator = [line(t(PLOTS, "積分器 1"), pairs(d.modulator.integrator_1), "#0072b2")];
    if (d.modulator.integrator_2.length) {
      modulator.push(line(t(PLOTS, "積分器 2"), pairs(d.modulator.integrator_2), "#56b4e9", { borderDash: [6, 3] }));
    }
    modulator.push(line(t(PLOTS, "出力ビット"), pairs(d.modulator.bits), "#000000", { borderWidth: 1 }));
    if (d.modulator.repeats.length) modulator.push(marks(t(PLOTS, "繰り返しの始まり"), d.modulator.repeats, "#e69f00", "triangle"));
    if (d.modulator.overload.length) modulator.push(line(t(PLOTS, "過負荷の始まり"), pairs(d.modulator.overload), "#d55e00", { borderWidth: 2.5 }));
    chart("sg-modulator-plot", { type: "line", data: { datasets: modulator }, options: options(t(PLOTS, "積分器と出力ビット"),
      axes(span, { min: d.modulator.low, max: d.modulator.high }, time, t(PLOTS, "値"))) });
  }

  function drawSpectrum(s) {
    const spectrumOptions = options(t(PLOTS, "ビット列のスペクトル"), axes(
      { type: "logarithmic", min: s.lowest_frequency, max: 0.5 },
      { min: Math.floor(s.lowest / 20) * 20 - 20, max: 10 }, t(PLOTS, "周波数 (クロックに対する比)"), t(PLOTS, "レベル (dBFS)")));
    spectrumOptions.bandEdge = s.band_edge;
    chart("sg-spectrum-plot", { type: "line", data: { datasets: [
      line(s.band_edge ? t(PLOTS, "信号帯域") : "", [], "rgba(0,158,115,0.3)"),
      line(t(PLOTS, "ビット列のスペクトル"), pairs(s.levels), "#0072b2", { borderWidth: 1 }),
      line(t(PLOTS, "理想の雑音伝達"), pairs(s.ideal), "#d55e00", { borderDash: [6, 3], borderWidth: 2 }),
    ] }, options: spectrumOptions }, [bandShade]);
  }

  function drawSqnr(q) {
    chart("sg-sqnr-plot", { type: "line", data: { datasets: [
      marks(t(PLOTS, "測定 1 次"), q.measured[0], "#0072b2"),
      marks(t(PLOTS, "測定 2 次"), q.measured[1], "#d55e00", "rect"),
      line(t(PLOTS, "教科書 1 次"), pairs(q.textbook[0]), "#0072b2", { borderDash: [6, 3] }),
      line(t(PLOTS, "教科書 2 次"), pairs(q.textbook[1]), "#d55e00", { borderDash: [8, 3, 2, 3] }),
      line(q.successive_approximation.length ? t(PLOTS, "逐次比較") : "", pairs(q.successive_approximation), "#000000", { borderDash: [2, 3], borderWidth: 2 }),
    ] }, options: options(t(PLOTS, "帯域内 SQNR とオーバーサンプリング比"), axes({ type: "logarithmic", min: 4, max: 1024 },
      { min: q.low, max: q.high }, t(PLOTS, "オーバーサンプリング比 (OSR)"), t(PLOTS, "SQNR (dB)"))) });
  }

  function drawAmplitudes(am) {
    chart("sg-amplitude-plot", { type: "line", data: { datasets: [
      marks(t(PLOTS, "測定 1 次"), am.measured[0], "#0072b2"),
      marks(t(PLOTS, "測定 2 次"), am.measured[1], "#d55e00", "rect"),
      line(am.followed[0].length ? t(PLOTS, "1 次が追従する最大振幅") : "", pairs(am.followed[0]), "#0072b2", { borderDash: [6, 3], borderWidth: 2 }),
      line(am.followed[1].length ? t(PLOTS, "2 次が追従する最大振幅") : "", pairs(am.followed[1]), "#d55e00", { borderDash: [8, 3, 2, 3], borderWidth: 2 }),
    ] }, options: options(t(PLOTS, "帯域内 SQNR と入力の振幅"), axes({}, { min: am.low, max: am.high },
      t(PLOTS, "入力の振幅 (dBFS)"), t(PLOTS, "SQNR (dB)"))) });
  }

  // ---- block diagrams ---------------------------------------------------------

  function svgText(x, y, text, anchor = "start", bold = false) {
    return `<text x="${x}" y="${y}" text-anchor="${anchor}"${bold ? ' font-weight="700"' : ""}>${escaped(text)}</text>`;
  }
  function svgBlock(x, y, w, h, label) {
    const lines = label.split("\n");
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="#f4f7fc" stroke="#333"/>` +
      lines.map((l, i) => svgText(x + w / 2, y + h / 2 + (i - (lines.length - 1) / 2) * 18 + 5, l, "middle")).join("");
  }
  function svgWire(points, current = false) {
    return `<polyline points="${points.map((p) => p.join(",")).join(" ")}" fill="none" stroke="${current ? "#c00000" : "#333"}" stroke-width="${current ? 3 : 1.5}"/>`;
  }
  function svgComparator(x, y) {
    return `<polygon points="${x},${y} ${x},${y + 120} ${x + 100},${y + 60}" fill="#f4f7fc" stroke="#333"/>` +
      svgText(x + 50, y + 140, t(SKETCH, "比較器"), "middle");
  }
  const bitText = (bit) => (bit === null ? "?" : bit ? "1" : "0");
  const valueOf = (value) => (value === null ? "" : value);

  function sarSvg(d) {
    return `<svg viewBox="0 0 1000 380" xmlns="http://www.w3.org/2000/svg">` +
      svgText(10, 24, place(t(SKETCH, "逐次比較型  ステップ %1 / %2"), d.step, d.bits), "start", true) +
      svgText(10, 120, t(SKETCH, "入力")) + svgText(10, 160, d.input) +
      svgWire([[10, 130], [170, 130]]) + svgBlock(170, 95, 120, 70, t(SKETCH, "サンプル＆\nホールド")) +
      svgComparator(500, 100) + svgWire([[290, 130], [500, 130]]) +
      svgText(300, 120, t(SKETCH, "保持した入力")) + svgText(300, 155, d.held) +
      svgBlock(730, 60, 260, 170, t(SKETCH, "逐次比較レジスタ\n制御ロジック")) +
      svgWire([[600, 160], [730, 160]], true) + svgText(612, 150, t(SKETCH, "判定"), "start", true) +
      svgText(612, 185, bitText(d.decision), "start", true) +
      svgText(860, 215, place(t(SKETCH, "判定後：%1"), valueOf(d.register_after)), "middle") +
      svgBlock(560, 300, 130, 60, "DAC") + svgWire([[860, 230], [860, 330], [690, 330]]) +
      svgText(700, 320, place(t(SKETCH, "試行コード %1"), d.trial_register)) +
      svgText(700, 352, place(t(SKETCH, "ビット %1 を試す"), d.trial_bit)) +
      svgWire([[560, 330], [460, 330], [460, 190], [500, 190]]) +
      svgText(450, 320, t(SKETCH, "しきい値 (DAC の出力)"), "end") + svgText(450, 352, valueOf(d.threshold), "end") +
      "</svg>";
  }

  function deltaSigmaSvg(d) {
    return `<svg viewBox="0 0 1000 380" xmlns="http://www.w3.org/2000/svg">` +
      svgText(10, 24, place(t(SKETCH, "ΔΣ型  サイクル %1"), d.cycle), "start", true) +
      svgText(10, 120, t(SKETCH, "入力")) + svgText(10, 160, d.input) +
      svgWire([[10, 130], [208, 130]]) + `<circle cx="230" cy="130" r="22" fill="none" stroke="#333"/>` +
      // The DAC's output is subtracted from the input.
      svgText(230, 136, "Σ", "middle", true) + svgText(194, 122, "+") + svgText(238, 170, "−") +
      svgText(230, 100, t(SKETCH, "差分ノード"), "middle") +
      // The integrator's name above the value it held before the cycle, both in its box.
      svgBlock(430, 90, 170, 90, "") + svgText(515, 125, t(SKETCH, "積分器"), "middle") +
      svgWire([[252, 130], [430, 130]]) +
      svgText(262, 120, t(SKETCH, "入力 − 帰還")) + svgText(262, 155, d.difference) +
      svgText(515, 160, place(t(SKETCH, "前：%1"), d.before), "middle") +
      svgComparator(740, 100) + svgWire([[600, 130], [740, 130]]) +
      svgText(515, 205, place(t(SKETCH, "後：%1"), valueOf(d.after)), "middle") + svgText(732, 195, "0", "end") +
      svgBlock(900, 130, 90, 60, "") + svgText(945, 153, t(SKETCH, "出力ビット"), "middle") +
      svgWire([[840, 160], [900, 160]], true) + svgText(945, 180, bitText(d.bit), "middle", true) +
      svgBlock(560, 300, 170, 60, t(SKETCH, "1 ビット DAC")) + svgWire([[945, 190], [945, 330], [730, 330]]) +
      svgText(740, 320, t(SKETCH, "次の帰還")) + svgText(740, 352, valueOf(d.next_feedback)) +
      svgWire([[560, 330], [230, 330], [230, 152]]) +
      svgText(250, 320, t(SKETCH, "このサイクルの帰還 v")) + svgText(250, 352, d.feedback) + "</svg>";
  }

  function updateDiagrams() {
    const settings = explanationSettings();
    const at = Number($("ex-at").value);
    const d = JSON.parse(kelvasto.diagrams(settings.text, settings.bits, settings.cycles, language, settings.all, at));
    if (d === null) return;
    $("ex-at-label").textContent = at < settings.bits ? place(t(DIAGRAMS, "ステップ %1"), at + 1)
      : place(t(DIAGRAMS, "サイクル %1"), at - settings.bits + 1);
    $("ex-sar-diagram").innerHTML = sarSvg(d.sar);
    $("ex-ds-diagram").innerHTML = deltaSigmaSvg(d.delta_sigma);
    $("ex-sar-diagram").setAttribute("aria-label", t(DIAGRAMS, "逐次比較型のブロック図"));
    $("ex-ds-diagram").setAttribute("aria-label", t(DIAGRAMS, "ΔΣ型のブロック図"));
    $("ex-sar-sentences").innerHTML = d.sar.sentences.map((s) => `<li>${rich(s)}</li>`).join("");
    $("ex-ds-sentences").innerHTML = d.delta_sigma.sentences.map((s) => `<li>${rich(s)}</li>`).join("");
  }

  // ---- the page ---------------------------------------------------------------

  function loadChartLibrary() {
    const source = $("chart-library");
    const script = document.createElement("script");
    script.textContent = source.textContent;
    source.remove();
    document.head.appendChild(script);
  }

  // The page's views: "main" (Form1), "explain" (解説), "lesson", "signal" (信号) and
  // "print" (the handout and the worksheet);
  // true and false stand for 解説 and Form1.
  function showView(asked) {
    const view = asked === true ? "explain" : asked === false ? "main" : asked;
    if (view !== "main" && typeof Chart === "undefined") loadChartLibrary();
    if (view === "explain" && !ex.built) {
      buildExplanation();
      wordExplanation();
    }
    if (view === "signal" && !sg.built) {
      buildSignals();
      wordSignals();
    }
    if (view === "print" && !pr.built) {
      buildPrinting();
      wordPrinting();
    }
    if (view === "lesson" && !ls.built) {
      buildLesson();
      wordLesson();
    }
    $("main-view").hidden = view !== "main";
    $("lesson-view").hidden = view !== "lesson";
    $("print-view").hidden = view !== "print";
    $("explain-view").hidden = view !== "explain";
    $("signal-view").hidden = view !== "signal";
    $("copy-report").hidden = view !== "main";
    wordPage();
    if (view === "explain") {
      $("ex-input").value = form.box.value;
      updateExplanation();
      $("ex-input").focus();
    } else if (view === "signal") {
      updateSignals(sg.data === null);
      $("sg-shape").focus();
    } else if (view === "print") {
      $("pr-input").value = form.box.value;
      layOutDocument();
      $("pr-print").focus();
    } else if (view === "lesson") {
      if (ls.state === null) {
        $("ls-input").value = form.box.value;
        startLesson();
      }
      $("ls-one").hidden ? $("ls-next").focus() : $("ls-one").focus();
    } else {
      scaleForm1();
      form.button.focus();
    }
  }

  const shownView = () => ["main", "explain", "lesson", "signal", "print"].find((view) => !$(`${view}-view`).hidden);

  function wordPage() {
    document.documentElement.lang = language;
    const view = shownView();
    $("view-switch").textContent = t(PAGE, view === "main" ? "解説を開く" : "メイン画面に戻る");
    $("signal-switch").textContent = t(PAGE, "信号を開く");
    $("signal-switch").hidden = view === "signal";
    $("lesson-switch").textContent = t(PAGE, "レッスンを開く");
    $("lesson-switch").hidden = view === "lesson";
    $("print-switch").textContent = t(PAGE, "印刷");
    $("print-switch").hidden = view === "print";
    $("copy-report").textContent = t(PAGE, "レポートをコピー");
    $("main-heading").textContent = t(PAGE, "メイン画面");
    form.report.setAttribute("aria-label", t(PAGE, "A-D変換のレポート"));
  }

  function chooseLanguage(initial) {
    const select = $("language");
    const saved = localStorage.getItem(LANGUAGE_KEY) || "";
    if (initial) {
      select.append(new Option(t(WINDOW, "システムに合わせる"), ""));
      const names = { ja: "日本語", en: "English" };
      for (const code of JSON.parse(kelvasto.spokenLanguages())) select.append(new Option(names[code] || code, code));
      select.value = saved;
    }
    language = kelvasto.chosenLanguage(saved, JSON.stringify(navigator.languages || [navigator.language]));
    select.options[0].text = t(WINDOW, "システムに合わせる");
  }

  // The module's WebAssembly from the hexadecimal digits the page carries it in.
  function moduleBinary() {
    const source = $("module-wasm"), digits = source.textContent.trim();
    source.remove();
    const value = new Uint8Array(128);
    for (let i = 0; i < 10; ++i) value[48 + i] = i;
    for (let i = 0; i < 6; ++i) value[97 + i] = 10 + i;
    const bytes = new Uint8Array(digits.length / 2);
    for (let i = 0; i < bytes.length; ++i) {
      bytes[i] = (value[digits.charCodeAt(2 * i)] << 4) | value[digits.charCodeAt(2 * i + 1)];
    }
    return bytes;
  }

  // The module's bytes, kept for the sweep's worker.
  let wasmBytes = null;

  async function start() {
    if (typeof WebAssembly !== "object") {
      $("main-view").hidden = true;
      $("no-wasm").hidden = false;
      return;
    }
    wasmBytes = moduleBinary();
    kelvasto = await createKelvasto({
      wasmBinary: wasmBytes,
      form1TextWidth: (text) => textWidthTwips(text),
      form1LineHeight: () => lineHeightTwips(),
    });
    chooseLanguage(true);
    buildForm1();
    wordPage();
    $("language").addEventListener("change", () => {
      const choice = $("language").value;
      try {
        if (choice) localStorage.setItem(LANGUAGE_KEY, choice);
        else localStorage.removeItem(LANGUAGE_KEY);
      } catch (error) {
        // Storage refused: the choice holds for this visit only.
      }
      chooseLanguage(false);
      wordPage();
      if (ex.built) {
        wordExplanation();
        if (!$("explain-view").hidden) updateExplanation();
      }
      if (pr.built) {
        wordPrinting();
        if (!$("print-view").hidden) layOutDocument();
      }
      if (ls.built) {
        wordLesson();
        if (ls.state !== null) actLesson("words");
      }
      if (sg.built) {
        wordSignals();
        if (!$("signal-view").hidden) updateSignals(false);
      }
    });
    $("view-switch").addEventListener("click", () => showView(shownView() === "main" ? "explain" : "main"));
    $("signal-switch").addEventListener("click", () => showView("signal"));
    $("lesson-switch").addEventListener("click", () => showView("lesson"));
    $("copy-report").addEventListener("click", async () => {
      if (!form.lastReport) return;
      say((await copied(form.lastReport)) ? t(PAGE, "レポートをコピーしました。")
        : t(PAGE, "コピーできませんでした。表示された文字を選んでコピーしてください。"));
    });
    window.addEventListener("resize", () => {
      if (!$("main-view").hidden) scaleForm1();
    });
    // From a web server the page offers its manifest and keeps itself for use offline;
    // from file:// there is nothing beside it to ask for.
    if (location.protocol === "https:" || location.protocol === "http:") {
      const manifest = document.createElement("link");
      manifest.rel = "manifest";
      manifest.href = "manifest.json";
      document.head.appendChild(manifest);
      if ("serviceWorker" in navigator) navigator.serviceWorker.register("service_worker.js").catch(() => {});
    }
    performance.mark("kelvasto-ready");
    document.body.dataset.ready = "true";
  }

  // For the tests and the benchmark: what a press and a change in 解説 run.
  window.kelvastoPage = { press, showView, updateExplanation, updateSignals, report: () => form.lastReport,
    tableText: (key) => {
      const settings = explanationSettings();
      return kelvasto.tableCopy(settings.text, settings.bits, settings.cycles, language, key, "tsv");
    },
    layOutDocument, signalData: () => sg.data, signalSettled: () => sg.data !== null && !sg.data.sweep_pending,
    lessonState: () => ls.state, lessonResult, signalTable: (which) => kelvasto.signalTable(which) };
  start();
})();

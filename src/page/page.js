// The page's script, given to emcc as --pre-js: the demonstration's steps,
// each run by the library's own functions, and both lists drawn from what
// the library reads back (lst_contar, lst_copiar_ids, lstenc_contar,
// lstenc_copiar_ids), never from the lines it prints. A step back runs the
// script again from the start, up to that step.
(function () {
  'use strict';

  // The C library's standard output, a line at a time.
  const printed = [];
  Module.print = (line) => printed.push(line);
  Module.onRuntimeInitialized = start;

  let c; // the library's functions, by their C names

  // The demo's script, as src/main.cpp runs it: each step returns the line
  // it writes.
  function script() {
    const steps = [];
    steps.push((s) => {
      for (let id = 0; id < 5; id++) {
        c.lst_inserir(s.l, s.element(id));
      }
      return 'Lista inicial';
    });
    steps.push((s) => s.lines(() => c.lst_imprimir(s.l)));
    for (const id of [3, 1, 2, 0]) {
      steps.push((s) => {
        c.lst_remover(s.l, id);
        return `Remover o elemento ${id}`;
      });
      steps.push((s) => s.lines(() => c.lst_imprimir(s.l)));
    }
    steps.push((s) => {
      for (let id = 1; id <= 5; id++) {
        c.lstenc_inserir(s.lenc, s.element(id));
      }
      return s.lines(() => c.lstenc_imprimir(s.lenc));
    });
    for (let k = 0; k < 5; k++) {
      steps.push((s) => {
        const e = c.lstenc_remover_primeiro(s.lenc);
        return `Elemento ${c.elem_get_id(e)} removido`;
      });
      steps.push((s) => s.lines(() => c.lstenc_imprimir(s.lenc)));
    }
    return steps;
  }

  // Both lists, and every element the page made, which it owns: the lists
  // hold pointers alone.
  function fresh() {
    const made = [];
    return {
      l: c.lst_criar(),
      lenc: c.lstenc_criar(),
      element(id) {
        const e = c.elem_criar(id);
        made.push(e);
        return e;
      },
      // What fn wrote, its lines joined.
      lines(fn) {
        const before = printed.length;
        fn();
        c.fflush(0);
        return printed.splice(before).join('\n');
      },
      release() {
        c.lst_destruir(this.l);
        c.lstenc_destruir(this.lenc);
        made.forEach((e) => c.elem_destruir(e));
      },
    };
  }

  // The identifiers a list holds, read back in one call.
  function ids(count, copy, list) {
    const n = count(list);
    const buffer = c.malloc(4 * Math.max(n, 1));
    copy(list, buffer, n);
    const read = [];
    for (let i = 0; i < n; i++) {
      read.push(Module.getValue(buffer + 4 * i, 'i32'));
    }
    c.free(buffer);
    return read;
  }
  const contents = (read) => `l:[${read.map((id) => `${id} `).join('')}]`;

  const $ = (id) => document.getElementById(id);
  const CAPACITY = 10;
  let steps, lines, state, at;

  function draw() {
    const seq = ids(c.lst_contar, c.lst_copiar_ids, state.l);
    const enc = ids(c.lstenc_contar, c.lstenc_copiar_ids, state.lenc);
    const slots = [];
    for (let i = 0; i < CAPACITY; i++) {
      const slot = document.createElement('div');
      slot.className = i < seq.length ? 'slot' : 'slot empty';
      slot.textContent = i < seq.length ? String(seq[i]) : '';
      slot.title = `slot ${i}`;
      slots.push(slot);
    }
    $('seq').replaceChildren(...slots);
    $('seq-count').textContent = `${seq.length} of ${CAPACITY} slots`;
    $('seq-contents').textContent = contents(seq);
    $('seq').setAttribute('aria-label', contents(seq));
    const chain = [];
    for (const id of enc) {
      const node = document.createElement('div');
      node.className = 'node';
      node.textContent = String(id);
      const arrow = document.createElement('span');
      arrow.className = 'arrow';
      arrow.textContent = '\u2192';
      chain.push(node, arrow);
    }
    const end = document.createElement('span');
    end.className = 'null';
    end.textContent = 'NULL';
    chain.push(end);
    $('enc').replaceChildren(...chain);
    $('enc-count').textContent = `${enc.length} nodes`;
    $('enc-contents').textContent = contents(enc);
    $('enc').setAttribute('aria-label', contents(enc));
    const shown = lines.map((line, i) => {
      const span = document.createElement('span');
      span.textContent = line;
      span.className = i < at ? '' : i === at ? 'current' : 'later';
      return span;
    });
    $('transcript').replaceChildren(...shown);
    $('position').textContent = `step ${at + 1} of ${steps.length}`;
  }

  // To step k (from 0), from the start.
  function go(k) {
    at = Math.max(0, Math.min(steps.length - 1, k));
    if (state) {
      state.release();
    }
    state = fresh();
    for (let i = 0; i <= at; i++) {
      steps[i](state);
    }
    $('message').textContent = '';
    draw();
  }

  // An operation of the reader's on one list: what it did, in the page's
  // words, or the library's line where it wrote one.
  function operate(which, op, id) {
    const s = state;
    if (which === 'seq') {
      if (op === 'insert') {
        const said = s.lines(() => c.lst_inserir(s.l, s.element(id)));
        return said || `inserted ${id} at the back`;
      }
      if (op === 'remove') {
        return c.lst_remover(s.l, id) ? `removed ${id}` : `${id} is not in the list`;
      }
      const pos = c.lst_buscar(s.l, id);
      return pos < 0 ? `${id} is not in the list` : `${id} is at position ${pos}`;
    }
    if (op === 'insert') {
      c.lstenc_inserir(s.lenc, s.element(id));
      return `inserted ${id} at the front`;
    }
    if (op === 'insert-in-order') {
      const before = c.lstenc_contar(s.lenc);
      c.lstenc_inserir_em_ordem(s.lenc, s.element(id));
      return c.lstenc_contar(s.lenc) > before
        ? `inserted ${id} at the back`
        : `refused: ${id} is in the list already`;
    }
    if (op === 'remove') {
      return c.lstenc_remover(s.lenc, id) ? `removed ${id}` : `${id} is not in the list`;
    }
    const pos = c.lstenc_buscar_pos(s.lenc, id);
    return pos < 0 ? `${id} is not in the list` : `${id} is at position ${pos}`;
  }

  function start() {
    const f = (name, result, args) => Module.cwrap(name, result, args);
    const n = 'number';
    c = {};
    // (No destructuring in a for-of: Debian 12's emscripten does not read it.)
    for (const entry of [
      ['elem_criar', n, [n]], ['elem_destruir', null, [n]], ['elem_get_id', n, [n]],
      ['lst_criar', n, []], ['lst_inserir', null, [n, n]], ['lst_remover', n, [n, n]],
      ['lst_buscar', n, [n, n]], ['lst_imprimir', null, [n]], ['lst_contar', n, [n]],
      ['lst_copiar_ids', n, [n, n, n]], ['lst_destruir', null, [n]],
      ['lstenc_criar', n, []], ['lstenc_inserir', null, [n, n]],
      ['lstenc_inserir_em_ordem', null, [n, n]], ['lstenc_remover', n, [n, n]],
      ['lstenc_remover_primeiro', n, [n]], ['lstenc_buscar_pos', n, [n, n]],
      ['lstenc_imprimir', null, [n]], ['lstenc_contar', n, [n]],
      ['lstenc_copiar_ids', n, [n, n, n]], ['lstenc_destruir', null, [n]],
      ['fflush', n, [n]], ['malloc', n, [n]], ['free', null, [n]],
    ]) {
      c[entry[0]] = f(entry[0], entry[1], entry[2]);
    }
    steps = script();
    // The script's lines, from one run of it whole.
    const whole = fresh();
    lines = steps.map((step) => step(whole));
    whole.release();

    $('first').onclick = () => go(0);
    $('back').onclick = () => go(at - 1);
    $('forward').onclick = () => go(at + 1);
    $('last').onclick = () => go(steps.length - 1);
    document.addEventListener('keydown', (event) => {
      if (event.target.tagName === 'INPUT') {
        return;
      }
      const to = { ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: steps.length - 1 };
      if (event.key in to) {
        event.preventDefault();
        go(to[event.key]);
      }
    });
    for (const which of ['seq', 'enc']) {
      $(`${which}-form`).addEventListener('submit', (event) => {
        event.preventDefault();
        const id = parseInt($(`${which}-id`).value, 10);
        if (Number.isNaN(id)) {
          $('message').textContent = 'an identifier is a whole number';
          return;
        }
        $('message').textContent = operate(which, event.submitter.dataset.op, id);
        draw();
      });
    }
    go(0);
    // What the library reads back of both lists now, for a reader's console
    // and for the page's test, which holds the drawing to it.
    window.listas = {
      ids: () => ({
        seq: ids(c.lst_contar, c.lst_copiar_ids, state.l),
        enc: ids(c.lstenc_contar, c.lstenc_copiar_ids, state.lenc),
      }),
    };
    performance.mark('listas-drawn');
    document.body.dataset.ready = 'yes';
  }
})();

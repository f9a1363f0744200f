#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the browser edition together as one self-contained file.

Usage: assemble_page.py OUTPUT.html PAGE.html PAGE.css PAGE.js CHART.js MODULE.js

The page's markers /*PAGE_CSS*/, /*CHART_JS*/, /*MODULE_JS*/ and /*PAGE_JS*/ are
replaced by the files' texts, so that the page opens from file:// with nothing
beside it and no network. The module's WebAssembly, which emscripten inlines as
base64, is taken out of its script and written at /*MODULE_WASM_HEX*/ as hexadecimal
digits, which the page decodes and hands the module (wasmBinary): a gzipped page is
some 48 kB smaller so, as gzip finds the code's repeats in whole bytes.
"""
import base64
import re
import sys

WASM_DATA = re.compile(r"(data:application/octet-stream;base64,)([A-Za-z0-9+/=]+)")


def main(arguments):
    if len(arguments) != 6:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    output, page, css, script, chart, module = arguments
    text = open(page, encoding="utf-8").read()
    module_text = open(module, encoding="utf-8").read()
    inlined = WASM_DATA.findall(module_text)
    if len(inlined) != 1 or text.count("/*MODULE_WASM_HEX*/") != 1:
        print(f"assemble_page.py: {module} must inline its WebAssembly once, and {page} hold "
              "/*MODULE_WASM_HEX*/ once", file=sys.stderr)
        return 1
    text = text.replace("/*MODULE_WASM_HEX*/", base64.b64decode(inlined[0][1]).hex())
    module_text = WASM_DATA.sub(r"\1", module_text)
    for marker, part in (("/*PAGE_CSS*/", css), ("/*CHART_JS*/", chart), ("/*MODULE_JS*/", module),
                         ("/*PAGE_JS*/", script)):
        if text.count(marker) != 1:
            print(f"assemble_page.py: {page} must hold {marker} once", file=sys.stderr)
            return 1
        inlined = module_text if part == module else open(part, encoding="utf-8").read()
        # A script's text must not end its own element early.
        inlined = inlined.replace("</script", "<\\/script")
        text = text.replace(marker, inlined)
    with open(output, "w", encoding="utf-8") as file:
        file.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

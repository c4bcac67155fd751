#!/usr/bin/env python3
"""Puts the page together in one file: its styles, its script and the compiled rules inline,
and a Content-Security-Policy that lets in these and nothing else: no connection, no other
script, style, frame, form target or font."""
import base64
import hashlib
import sys


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main(template, style, script, compiled, out):
    page = open(template, encoding="utf-8").read()
    css = open(style, encoding="utf-8").read()
    scripts = [open(script, encoding="utf-8").read(), open(compiled, encoding="utf-8").read()]
    for text in scripts:
        if "</script" in text.lower():
            sys.exit(f"a script holds the end of a script element")
    policy = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(digest(s) for s in scripts) + " 'wasm-unsafe-eval'",
        "style-src " + digest(css),
        "img-src data:",
        "connect-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = page.replace("@POLICY@", policy).replace("@STYLE@", css)
    page = page.replace("@SCRIPTS@", "\n".join(f"<script>{s}</script>" for s in scripts))
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])

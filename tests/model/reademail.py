#!/usr/bin/env python3
"""Reads an invitation e-mail file with Python's own e-mail parser and prints what a mail
program would show, as JSON: the subject, the body's charset, and the body's text with the
HTML taken back out (links to their text, <br/> to line breaks, entities decoded)."""
import email
import email.policy
import html
import json
import re
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)

page = message.get_content()
match = re.fullmatch(r"<html><body>(.*)</body></html>\r?\n?", page, re.S)
text = match.group(1) if match else None
links = []
if text is not None:
    def unlink(m):
        links.append(html.unescape(m.group(1)))
        if m.group(1) != m.group(2):
            raise SystemExit("link text differs from its address")
        return m.group(2)
    text = re.sub(r'<a href="([^"<>]*)">([^<>]*)</a>', unlink, text)
    text = html.unescape(text.replace(" <br/>", "\n"))

json.dump({
    "subject": str(message["subject"]),
    "charset": message.get_content_charset(),
    "unsent": message["X-Unsent"],
    "type": message.get_content_type(),
    "body": text,
    "links": links,
}, sys.stdout)

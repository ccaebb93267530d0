#!/usr/bin/env python3
"""Renders docs/privacy.md as the site's privacy page: privacy_page.py SOURCE.md OUT.html.

The policy is written in a small part of Markdown (headings, paragraphs, "- " lists whose items
run on over indented lines, `code` and **bold**), and that is all this reads; anything else
stays as plain text. Every character is escaped, so the page shows the text and nothing more.
"""
import html
import re
import sys


def inline(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"`([^`]+)`", r"<code>\1</code>", text)
    return re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", text)


def render(markdown):
    body, paragraph, items = [], [], []
    title = "Privacy policy"

    def close():
        if paragraph:
            body.append("<p>" + inline(" ".join(paragraph)) + "</p>")
            paragraph.clear()
        if items:
            body.append("<ul>" + "".join("<li>" + inline(i) + "</li>" for i in items) + "</ul>")
            items.clear()

    for line in markdown.splitlines():
        stripped = line.strip()
        heading = re.match(r"(#{1,3}) (.*)", stripped)
        if not stripped:
            close()
        elif heading:
            close()
            level = len(heading.group(1))
            if level == 1:
                title = heading.group(2)
            body.append(f"<h{level}>{inline(heading.group(2))}</h{level}>")
        elif stripped.startswith("- "):
            if paragraph:
                close()
            items.append(stripped[2:])
        elif items and line.startswith(" "):
            items[-1] += " " + stripped
        else:
            if items:
                close()
            paragraph.append(stripped)
    close()
    return (
        "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        f"<title>{html.escape(title)} · Saguaro</title>\n"
        "<style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;"
        "line-height:1.5;color:#3b2a1a;background:#fbf1dc}code{font-size:0.95em}</style>\n"
        "</head>\n<body>\n" + "\n".join(body) + "\n</body>\n</html>\n"
    )


if __name__ == "__main__":
    source, out = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        page = render(f.read())
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)

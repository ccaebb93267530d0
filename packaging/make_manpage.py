#!/usr/bin/env python3
"""Writes a gzipped manual page from a program's own --help.

The options, positionals and subcommands come from running the built program, so the page
cannot drift from what the program accepts; the prose (description, files, examples) comes
from a hand-written roff template holding the markers @VERSION@, @SYNOPSIS@ and @OPTIONS@.

usage: make_manpage.py PROGRAM VERSION TEMPLATE OUT.gz
"""
import gzip
import os
import re
import subprocess
import sys


def run_help(program, *args):
    result = subprocess.run([program, *args, "--help"], capture_output=True, text=True,
                            check=True)
    return result.stdout


def parse_help(text):
    """Returns (usage, {section title: [(name, description)]}) of CLI11's help layout."""
    usage, sections, entries = "", {}, None
    for line in text.splitlines():
        if line.startswith("Usage:"):
            usage = line[len("Usage:"):].strip()
        elif re.match(r"^\S.*:$", line):
            entries = sections.setdefault(line[:-1], [])
        elif entries is not None and re.match(r"^  \S", line):
            parts = re.split(r"\s{2,}", line.strip(), maxsplit=1)
            entries.append([parts[0], parts[1] if len(parts) > 1 else ""])
        elif entries is not None and line.strip():
            entries[-1][1] = (entries[-1][1] + " " + line.strip()).strip()
    return usage, sections


def roff_text(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def roff_entry(name):
    """Bold switches, italic value types: `--seed UINT REQUIRED` -> \\fB\\-\\-seed\\fR \\fIUINT...\\fR."""
    switches, _, rest = name.partition(" ")
    parts = ", ".join("\\fB" + roff_text(s) + "\\fR" for s in switches.split(","))
    return parts + (" \\fI" + roff_text(rest) + "\\fR" if rest else "")


def roff_entries(entries):
    return "".join(".TP\n" + roff_entry(name) + "\n" + roff_text(text) + "\n"
                   for name, text in entries)


def synopsis(usage):
    name, _, rest = usage.partition(" ")
    return ".B " + roff_text(os.path.basename(name)) + "\n" + roff_text(rest) + "\n"


def options_part(program):
    usage, sections = parse_help(run_help(program))
    out = synopsis(usage)
    body = ""
    for title in ("Positionals", "Options"):
        if title in sections:
            body += ".SH " + title.upper() + "\n" + roff_entries(sections[title])
    subcommands = sections.get("Subcommands", [])
    if subcommands:
        body += ".SH COMMANDS\n"
    for name, summary in subcommands:
        sub_usage, sub_sections = parse_help(run_help(program, name))
        out += ".br\n" + synopsis(sub_usage)
        body += ".SS " + roff_text(name) + "\n" + roff_text(summary[:1].upper() + summary[1:]) + ".\n"
        for title in ("Positionals", "Options"):
            body += roff_entries(e for e in sub_sections.get(title, []) if e[0] != "-h,--help")
    return out, body


def main(program, version, template, out):
    with open(template, encoding="utf-8") as f:
        page = f.read()
    synopsis_text, options_text = options_part(program)
    page = (page.replace("@VERSION@", version)
                .replace("@SYNOPSIS@", synopsis_text.rstrip("\n"))
                .replace("@OPTIONS@", options_text.rstrip("\n")))
    # No time stamp in the archive, so the same sources give the same package.
    with open(out, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw,
                                               compresslevel=9, mtime=0) as z:
        z.write(page.encode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])

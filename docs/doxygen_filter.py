#!/usr/bin/env python3
"""Doxygen input filter: reads the plain `//` comments of Tavrel's public headers as
documentation, so that the headers need no Doxygen markup of their own.

The rules follow how the headers are written:

- A block of `//` lines directly above a declaration documents it. When further
  declarations follow without a blank line or another comment between them, the block
  documents all of them: they become one member group, and DISTRIBUTE_GROUP_DOC gives the
  block to every member of the group that has no comment of its own. A comment meant for
  one declaration only must therefore be followed by a blank line or by the next comment.
- A block followed by a blank line (such as the opening block of a header) documents the
  file, at file or namespace scope; inside a class it stays an ordinary comment.
- A `//` comment at the end of a declaration or an enumerator documents that one.
- Defaulted copy and move constructors and assignments are left out of the reference:
  they are what the compiler would declare anyway.
- Within a block, "- " items become a list, lines indented by two or more spaces that do
  not continue an item are kept as they are (a table or an aligned list), and the text is
  escaped so that Doxygen takes nothing in it for a command or for HTML; `code` spans stay
  as they are.
- Comments inside function bodies, and preprocessor lines, are left alone.

Every output line corresponds to the input line of the same number, so Doxygen's
warnings point at the right line of the header.

Usage: doxygen_filter.py <header> writes the filtered header to standard output (the form
Doxygen runs through FILTER_PATTERNS); doxygen_filter.py --groups <header> lists which
declarations share which comment, to check that every comment fits all it is given to.
"""

import os
import re
import sys

ACCESS = re.compile(r"^\s*(public|protected|private)\s*:")
LIST_ITEM = re.compile(r"^(- |\d+\. )")


def outside_literals(line):
    """The indices of the characters of `line` outside string and character literals (the
    quotes themselves count as outside)."""
    quote = None
    i = 0
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                i += 2
                continue
            if c == quote:
                quote = None
                yield i
        else:
            if c in "\"'":
                quote = c
            yield i
        i += 1


def split_comment(line):
    """Returns (code, comment): comment is the text after a `//` outside string and
    character literals and outside `/* */` comments, or None."""
    skip_to = 0
    for i in outside_literals(line):
        if i < skip_to:
            continue
        if line.startswith("//", i):
            return line[:i], line[i + 2:]
        if line.startswith("/*", i):
            end = line.find("*/", i + 2)
            if end < 0:
                break
            skip_to = end + 2
    return line, None


def code_chars(code):
    """`code` with the contents of its string and character literals removed (the quotes
    stay), so that no brace or semicolon inside a literal counts."""
    return "".join(code[i] for i in outside_literals(code))


def strip_template_head(text):
    """`text` without a leading `template <...>` (angle brackets balanced)."""
    m = re.match(r"\s*template\s*<", text)
    if not m:
        return text
    depth, i = 1, m.end()
    while i < len(text) and depth:
        if text[i] == "<":
            depth += 1
        elif text[i] == ">":
            depth -= 1
        i += 1
    return text[i:]


def scope_kind(statement):
    """What a `{` opens, judged from the statement text before it."""
    text = ACCESS.sub("", statement)
    text = strip_template_head(text).strip()
    if re.match(r"(class|struct|union)\b", text) and "(" not in text:
        return "class"
    if re.match(r"enum\b", text):
        return "enum"
    if re.match(r"namespace\b", text) or re.match(r'extern\s*""\s*$', text):
        return "ns"
    return "body"


class Scopes:
    """Tracks the kinds of the open braces while the file is read line by line."""

    def __init__(self):
        self.stack = ["ns"]
        self.statement = ""

    def top(self):
        return "body" if "body" in self.stack else self.stack[-1]

    def feed(self, code):
        for c in code_chars(code):
            if c == "{":
                self.stack.append(scope_kind(self.statement))
                self.statement = ""
            elif c == "}":
                if len(self.stack) > 1:
                    self.stack.pop()
                self.statement = ""
            elif c == ";":
                self.statement = ""
            else:
                self.statement += c
        self.statement += " "


def escape(text, marks='`"'):
    """Text for Doxygen: commands and HTML characters escaped, except within `code` spans
    and "quoted strings", which Doxygen takes as they are."""
    if not marks:
        return re.sub(r"([\\@<>&%#$])", r"\\\1", text)
    parts = text.split(marks[0])
    if len(parts) % 2 == 0:  # an unpaired mark is plain text
        parts[-2] += marks[0] + parts.pop()
    for k in range(0, len(parts), 2):
        parts[k] = escape(parts[k], marks[1:])
    return marks[0].join(parts).replace("*/", "*\\/")


def comment_text(line):
    """The text of a comment-only line, without the `//` and one following blank."""
    text = line.lstrip()[2:]
    return text[1:] if text.startswith(" ") else text


def doc_block(lines, indent):
    """The `/** ... */` block for a run of comment-only lines, one output line each."""
    texts = [comment_text(l).rstrip() for l in lines]
    kept = [False] * len(texts)  # lines kept verbatim
    for k, text in enumerate(texts):
        kept[k] = text.startswith("  ") and not continues_list(texts, k)
    items = list_items(texts, kept)
    out = []
    for k, text in enumerate(texts):
        if not kept[k]:
            text = escape(text)
            if k in items:  # an HTML list ends where its last item does, without a blank line
                text = items[k][0] + text[len(items[k][1]):] + items[k][2]
            out.append(indent + " * " + text if text else indent + " *")
            continue
        text = text.replace("*/", "* /")  # would end the comment
        if k == 0:
            text = "\\verbatim " + text.lstrip()
        elif not kept[k - 1]:
            out[-1] += " \\verbatim"
        if k + 1 == len(texts) or not kept[k + 1]:
            text += " \\endverbatim"
        out.append(text)
    if kept[0]:
        out[0] = indent + "/** " + out[0]
    else:  # " * text" becomes "/** text"
        out[0] = indent + "/**" + out[0][len(indent) + 2:]
    out[-1] += " */"
    return out


def list_items(texts, kept):
    """The "- " and "1. " lists of a block as HTML: line index -> (what replaces the item
    marker, the marker, what ends the line). Continuation lines keep their text."""
    items = {}
    k = 0
    while k < len(texts):
        m = LIST_ITEM.match(texts[k]) if not kept[k] else None
        if not m:
            k += 1
            continue
        tag = "ul" if m.group(1) == "- " else "ol"
        first = k
        last = k
        while k < len(texts) and not kept[k] and (
                LIST_ITEM.match(texts[k]) or (k > first and texts[k].startswith("  "))):
            last = k
            k += 1
        for i in range(first, last + 1):
            m = LIST_ITEM.match(texts[i])
            if m:
                opening = ("<%s>" % tag if i == first else "") + "<li>"
                items[i] = (opening, m.group(1), "")
        closing = "</%s>" % tag
        if last in items:
            items[last] = items[last][:2] + (closing,)
        else:
            items[last] = ("", "", closing)
        k = last + 1
    return items


def continues_list(texts, k):
    """Whether the indented line k continues a "- " or "1. " list item above it."""
    j = k - 1
    while j >= 0 and texts[j].startswith("  "):
        j -= 1
    return j >= 0 and LIST_ITEM.match(texts[j]) is not None


def is_comment_only(line):
    return line.lstrip().startswith("//")


def is_preprocessor(line):
    return line.lstrip().startswith("#")


def span_end(lines, start):
    """The declarations that follow a comment block from line `start`: the index just past
    the last of them, and how many declarations the span holds."""
    depth = 0
    count = 0
    k = start
    while k < len(lines):
        line = lines[k]
        if depth == 0 and k > start and (
            not line.strip() or is_comment_only(line) or is_preprocessor(line)
            or ACCESS.match(line)
        ):
            break
        code, _ = split_comment(line)
        stop = False
        for c in code_chars(code):
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
                if depth < 0:
                    stop = True
                    break
                if depth == 0:
                    count += 1
            elif c == ";" and depth == 0:
                count += 1
        if stop:
            break
        k += 1
    return k, count


def opens_type(lines, start):
    """Whether the declaration at line `start` defines a class, enum or namespace."""
    text = ""
    for line in lines[start:]:
        code, _ = split_comment(line)
        text += code_chars(code) + " "
        if "{" in text or ";" in text:
            break
    head = text.split("{")[0] if "{" in text else None
    return head is not None and ";" not in head and scope_kind(head) != "body"


DEFAULTED_COPY = re.compile(
    r"^\s*(?:(\w+)\s*|(\w+)\s*&\s*operator=\s*)\(\s*(?:const\s+)?(\w+)\s*&{1,2}\s*\w*\s*\)"
    r"\s*(?:noexcept\s*)?=\s*default\s*;\s*$")


def is_defaulted_copy(line):
    """A defaulted copy or move constructor or assignment: what the compiler would declare
    anyway, so the reference leaves it out."""
    m = DEFAULTED_COPY.match(line)
    return m is not None and (m.group(1) or m.group(2)) == m.group(3)


def filter_header(lines, name, groups=None):
    """The filtered lines. When `groups` is a list, every member group is appended to it
    as (first line number, comment lines, declaration lines), for review."""
    lines = ["" if is_defaulted_copy(l) else l for l in lines]
    out = list(lines)
    scopes = Scopes()
    closings = []  # (line index, "append" or "prefix"): where a member group ends
    file_blocks = 0
    k = 0
    n = len(lines)
    while k < n:
        line = lines[k]
        if is_preprocessor(line):
            k += 1
            continue
        top = scopes.top()
        if is_comment_only(line) and top != "body":
            j = k
            while j < n and is_comment_only(lines[j]):
                j += 1
            indent = line[: len(line) - len(line.lstrip())]
            block = doc_block(lines[k:j], indent)
            following = lines[j] if j < n else ""
            if not following.strip() or is_preprocessor(following):
                if top == "ns":  # documents the file; the first block gives its brief
                    command = "\\file " + name + (" \\details" if file_blocks else "")
                    block[0] = block[0].replace("/**", "/** " + command, 1)
                    out[k:j] = block
                    file_blocks += 1
            elif not (ACCESS.match(following) or following.lstrip().startswith("}")):
                out[k:j] = block
                if top in ("ns", "class") and not opens_type(lines, j):
                    end, count = span_end(lines, j)
                    if count >= 2:
                        if groups is not None:
                            groups.append((k + 1, lines[k:j], lines[j:end]))
                        out[k] = out[k].replace("/**", "/** \\name */ /** @{ */ /**", 1)
                        _, trailing = split_comment(lines[end - 1])
                        if trailing is None:
                            closings.append((end - 1, "append"))
                        elif end < n and not is_preprocessor(lines[end]):
                            closings.append((end, "prefix"))
                        else:
                            raise SystemExit(f"line {end}: no place to close the group")
            k = j
            continue
        code, trailing = split_comment(line)
        if trailing is not None and top != "body" and re.search(r"[;,]\s*$", code):
            out[k] = code + "///< " + escape(trailing.strip())
        scopes.feed(code)
        k += 1
    for k, how in closings:
        out[k] = out[k] + " /** @} */" if how == "append" else "/** @} */ " + out[k]
    return out


def main():
    args = sys.argv[1:]
    review = args[:1] == ["--groups"]
    if review:
        args = args[1:]
    if len(args) != 1:
        sys.exit("usage: doxygen_filter.py [--groups] <header>")
    with open(args[0], encoding="utf-8") as f:
        lines = f.read().split("\n")
    groups = [] if review else None
    out = filter_header(lines, os.path.basename(args[0]), groups)
    if not review:
        sys.stdout.write("\n".join(out))
        return
    # --groups: which declarations share which comment, to check that each comment fits
    # every declaration it is given to.
    for line, comment, decls in groups:
        print(f"{args[0]}:{line}:")
        for l in comment:
            print("    " + l.strip())
        for l in decls:
            print("        | " + l.strip())


if __name__ == "__main__":
    main()

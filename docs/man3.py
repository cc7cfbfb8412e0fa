#!/usr/bin/env python3
"""Writes the section-3 manuals from Doxygen's XML of the public headers, in
the form of the Linux man-pages (man-pages(7)): a page for each function and
macro, a page for each module (elemento, lista, listaenc, versao) that lists its
functions, and listas(3), the overview, which names every module page.

usage: man3.py XML_DIR OUT_DIR VERSION DATE EXAMPLE EXPECTED
               READ_BACK READ_BACK_EXPECTED

The text of every page is the headers' comments, as Doxygen read them: a
function's or macro's @brief is its NAME line, the paragraphs after it its
DESCRIPTION, and its @return its RETURN VALUE (a function that returns
nothing says so). EXAMPLE is a whole program, shown with what it prints (EXPECTED) on
each module page and on listas(3); READ_BACK, the program that reads both
lists back, on the page of each function that it calls and that only reads
a list (its list parameter const). Fails when a function's comment has no
@return, or a function that returns nothing has one.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

MODULES = ("elemento", "lista", "listaenc", "versao")
LIBRARY = ("listas (\\fIliblistas\\fP, \\fI\\-llistas\\fP; "
           "pkg-config \\fIlistas\\fP)")
# Thread safety, as docs/listas.dox states it: distinct lists and elements
# may be used from distinct threads at once; on one list or element, the
# functions that only read it (those that take it const) may run together,
# and one that changes or releases it needs it alone.
THREADS_NOTE = ("Distinct lists, and distinct elements, may be used from "
                "distinct threads at once. See \\fBlistas\\fP(3).")
READS = ("This function only reads {what}: it may run in several threads at "
         "once on the same {noun}, with any other function that only reads "
         "it (those that take it const), but not while a function that "
         "changes or releases it runs.")
CHANGES = ("This function changes or releases {what}: while it runs, no "
           "other thread may use that {noun}.")


def roff_escape(text):
    """Text that roff prints as it stands: backslashes, a leading dot or
    quote, and hyphens that are minus signs."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"(^|\n)([.'])", r"\1\\&\2", text)


def inline(node):
    """The roff of an element within a paragraph: code spans and names in
    bold, the rest as it stands."""
    if node.tag in ("computeroutput", "ref"):
        return "\\fB" + roff_escape("".join(node.itertext())) + "\\fR"
    out = [roff_escape(node.text or "")]
    for child in node:
        out.append(inline(child))
        out.append(roff_escape(child.tail or ""))
    return "".join(out)


def code_text(node):
    """A code line's text: Doxygen writes each space as <sp/>."""
    out = [node.text or ""]
    for child in node:
        out.append(" " if child.tag == "sp" else code_text(child))
        out.append(child.tail or "")
    return "".join(out)


def code_block(listing):
    """A <programlisting> as lines of roff in a no-fill block."""
    lines = []
    for codeline in listing.iter("codeline"):
        text = code_text(codeline)
        lines.append(roff_escape(text) if text else "")
    return ".PP\n.in +4n\n.EX\n" + "\n".join(lines) + "\n.EE\n.in\n"


def paragraphs(description):
    """The roff of a brief or detailed description, in order: paragraphs of
    text (each run of white space one space), code blocks, and titled
    paragraphs (@par) as subsections."""
    out = []
    for para in description.findall("para"):
        text = []

        def flush():
            joined = re.sub(r"\s+", " ", "".join(text)).strip()
            if joined:
                out.append(".PP\n" + joined + "\n")
            text.clear()
        text.append(roff_escape(para.text or ""))
        for child in para:
            if child.tag == "programlisting":
                flush()
                out.append(code_block(child))
            elif child.tag == "simplesect" and child.get("kind") == "return":
                flush()  # the RETURN VALUE, a section of its own
            elif child.tag == "simplesect":
                flush()
                title = child.findtext("title")
                if title:
                    out.append(".SS " + roff_escape(title.strip()) + "\n")
                out.append(paragraphs(child))
            else:
                text.append(inline(child))
            text.append(roff_escape(child.tail or ""))
        flush()
    return "".join(out)


def plain(description):
    """A description as plain text, one space between words."""
    return re.sub(r"\s+", " ", "".join(description.itertext())).strip()


def header(name, title):
    return (f'.TH {name.upper()} 3 {DATE} "listas {VERSION}" '
            f'"listas manual"\n.SH NAME\n{roff_escape(name)} \\- '
            f"{title}\n.SH LIBRARY\n{LIBRARY}\n")


def synopsis(includes, prototypes):
    out = ".SH SYNOPSIS\n.nf\n"
    for include in includes:
        out += f".B #include <listas/{include}>\n"
    for prototype in prototypes:
        out += ".PP\n" + roff_escape(prototype) + "\n"
    return out + ".fi\n"


def see_also(names):
    names = sorted(set(names), key=lambda n: (n[1], n[0]))
    return (".SH SEE ALSO\n" +
            ",\n".join(f"\\fB{roff_escape(n)}\\fP({s})" for n, s in names) +
            "\n")


def prototype(member):
    """The declaration as the header writes it, on one line."""
    kind = member.get("kind")
    name = member.findtext("name")
    if kind == "define":
        params = [p.findtext("defname") for p in member.findall("param")]
        if params:
            # A function-like macro: its parameters, not its body.
            return f"#define {name}({', '.join(params)})"
        return f"#define {name} {member.findtext('initializer')}"
    result = "".join(member.find("type").itertext()).strip()
    args = member.findtext("argsstring").strip()
    space = "" if result.endswith("*") else " "
    return f"{result}{space}{name}{args};"


def attributes(member):
    params = member.findall("param")
    names = [p.findtext("declname") for p in params]
    note = THREADS_NOTE
    if names and names[0] in ("l", "e"):
        value = "MT-Safe race:" + names[0]
        noun = "list" if names[0] == "l" else "element"
        what = f"the {noun} \\fI{names[0]}\\fP"
        const = "".join(params[0].find("type").itertext()).startswith("const")
        note = (READS if const else CHANGES).format(what=what, noun=noun) \
            + " " + THREADS_NOTE
    else:
        value = "MT-Safe"
    return (".SH ATTRIBUTES\n.TS\nallbox;\nlbx lb lb\nl l l.\n"
            "Interface\tAttribute\tValue\nT{\n"
            f"\\fB{roff_escape(member.findtext('name'))}\\fP()\nT}}\t"
            f"Thread safety\t{value}\n.TE\n.PP\n{note}\n")


def return_value(member):
    """RETURN VALUE: what the comment's @return says; for a function that
    returns nothing, that it returns no value. A function-like macro yields
    a value, which its @return says; a constant has no RETURN VALUE."""
    name = member.findtext("name")
    if member.get("kind") == "define":
        if member.find("param") is None:
            return ""
        said = member.find(".//simplesect[@kind='return']")
        if said is None:
            sys.exit(f"man3.py: the comment of the macro {name}() has no "
                     "@return, which says what it yields")
        return ".SH RETURN VALUE\n" + paragraphs(said)
    result = "".join(member.find("type").itertext()).strip()
    said = member.find(".//simplesect[@kind='return']")
    if result == "void":
        if said is not None:
            sys.exit(f"man3.py: {name} returns nothing, and its comment "
                     "says what it returns")
        return (f".SH RETURN VALUE\n\\fB{roff_escape(name)}\\fP() returns "
                "no value.\n")
    if said is None:
        sys.exit(f"man3.py: the comment of {name} has no @return, which "
                 "says what it returns")
    return ".SH RETURN VALUE\n" + paragraphs(said)


def brief_line(member):
    """The first sentence, without its period and with its first letter in
    lower case, as man-pages(7) writes a NAME line."""
    line = plain(member.find("briefdescription")).rstrip(".")
    return roff_escape(line[:1].lower() + line[1:])


def group(xml_dir, name):
    return ET.parse(os.path.join(xml_dir, f"group__{name}.xml")).getroot() \
        .find("compounddef")


def members(compound):
    return [m for m in compound.iter("memberdef")
            if m.get("kind") in ("function", "define")]


def example_section(source, expected, what):
    with open(source, encoding="utf-8") as f:
        program = f.read().rstrip("\n")
    with open(expected, encoding="utf-8") as f:
        printed = f.read().rstrip("\n")
    name = os.path.basename(source)
    return (f".SH EXAMPLES\nThe program below, examples/c/{name} of the "
            f"source, {what}; the Debian package liblistas\\-dev installs "
            f"it as /usr/share/doc/liblistas\\-dev/examples/c/{name}. "
            f"Built with \\fBcc \\-std=c99 {name} $(pkg\\-config "
            "\\-\\-cflags \\-\\-libs listas)\\fP, it prints:\n.PP\n.in "
            "+4n\n.EX\n" + roff_escape(printed) +
            "\n.EE\n.in\n.SS Program source\n.in +4n\n.EX\n" +
            roff_escape(program) + "\n.EE\n.in\n")


def whole_example():
    return example_section(EXAMPLE, EXPECTED, "uses every module")


def read_back_example(member, called):
    """The read-back program's EXAMPLES, for a function that it calls (one
    of the names in called) and that only reads a list; else nothing."""
    params = member.findall("param")
    if member.findtext("name") not in called or not params:
        return ""
    first = "".join(params[0].find("type").itertext())
    if not re.match(r"const (lista_t|lista_enc_t) \*", first):
        return ""
    return example_section(READ_BACK, READ_BACK_EXPECTED,
                           "reads both lists back")


def write(out_dir, name, text):
    # A heading starts a paragraph of its own: no .PP right after it.
    text = re.sub(r"(\n\.S[HS] [^\n]*\n)\.PP\n", r"\1", text)
    # The first line asks man for tbl, which the ATTRIBUTES table needs; no
    # hyphenation (HY 0), for a name or a command cut at a line's end would
    # not read as written.
    with open(os.path.join(out_dir, f"{name}.3"), "w", encoding="utf-8") as f:
        f.write("'\\\" t\n.nr HY 0\n" + text)


def main(argv):
    global VERSION, DATE, EXAMPLE, EXPECTED, READ_BACK, READ_BACK_EXPECTED
    if len(argv) != 9:
        print(__doc__, file=sys.stderr)
        return 2
    (xml_dir, out_dir, VERSION, DATE, EXAMPLE, EXPECTED, READ_BACK,
     READ_BACK_EXPECTED) = argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    with open(READ_BACK, encoding="utf-8") as f:
        read_back_calls = set(re.findall(r"\b([a-z_]+)\(", f.read()))
    modules = {}
    for module in MODULES:
        compound = group(xml_dir, module)
        modules[module] = (compound, members(compound))
    module_pages = [(m, "3") for m in MODULES] + [("listas", "3")]

    for module, (compound, listed) in modules.items():
        include = f"{module}.h"
        functions = [(m.findtext("name"), "3") for m in listed]
        for member in listed:
            name = member.findtext("name")
            text = header(name, brief_line(member))
            text += synopsis([include], [prototype(member)])
            text += ".SH DESCRIPTION\n" + \
                paragraphs(member.find("detaileddescription"))
            text += return_value(member)
            if member.get("kind") == "function":
                text += attributes(member)
                text += read_back_example(member, read_back_calls)
            text += see_also([(module, "3")] +
                             [f for f in functions if f[0] != name])
            write(out_dir, name, text)
        title = roff_escape(compound.findtext("title"))
        text = header(module, title)
        text += synopsis([include], [prototype(m) for m in listed])
        text += ".SH DESCRIPTION\n" + \
            paragraphs(compound.find("briefdescription")) + \
            paragraphs(compound.find("detaileddescription"))
        text += ".SS Functions\n"
        for member in listed:
            text += (f".TP\n\\fB{roff_escape(member.findtext('name'))}\\fP(3)"
                     f"\n{brief_line(member)}.\n")
        text += whole_example()
        text += see_also(module_pages + functions)
        write(out_dir, module, text)

    compound = group(xml_dir, "listas")
    text = header("listas", roff_escape(compound.findtext("title")))
    text += synopsis([f"{m}.h" for m in MODULES], [])
    text += ".SH DESCRIPTION\n" + \
        paragraphs(compound.find("briefdescription")) + \
        paragraphs(compound.find("detaileddescription"))
    text += ".SS Modules\n"
    for module, (sub, _) in modules.items():
        text += (f".TP\n\\fB{module}\\fP(3)\n"
                 f"{roff_escape(sub.findtext('title'))}: "
                 f"\\fBman 3 {module}\\fP\n")
    text += whole_example()
    text += see_also(module_pages[:-1] + [("listas", "1")])
    write(out_dir, "listas", text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

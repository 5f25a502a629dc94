#!/usr/bin/env python3
"""The binary interface of the installed shared library against a stored one.

    abi_check.py write --library LIB --headers DIR --source-dir SRC --stored FILE
    abi_check.py check --library LIB --headers DIR --stored FILE

DIR is the installed include folder (include/LengthEdit), SRC the source tree
the library was built from, where those headers came from. Only what a program
compiled against the headers in it can reach counts: the functions and
variables they declare, the members, virtual tables and type information of
the classes they define, and the types those use. What the library exports
for its own tests and tools from headers that are not installed is left out.

"write" records that interface with abidw (libabigail). "check" compares the
library with the record by abidiff and fails when a recorded symbol is gone or
a recorded function, variable or type has changed; symbols that are new do
not count. A library whose soname is not the recorded one fails as well: its
new soname may break the interface, and the record must be written again so
that the check goes on against the new release.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

REFRESH = "scripts/abi-baseline"


def fail(message):
    print("abi_check: " + message, file=sys.stderr)
    sys.exit(1)


def tool(name):
    path = shutil.which(name)
    if path is None:
        fail(f"{name} not found (Debian package: "
             f"{'abigail-tools' if name.startswith('abi') else 'binutils'})")
    return path


def run(command, **kwargs):
    # The tools' own words, which are read back here, untranslated.
    environment = dict(os.environ, LC_ALL="C")
    return subprocess.run(command, check=False, text=True, env=environment, **kwargs)


def output(command):
    result = run(command, stdout=subprocess.PIPE)
    if result.returncode != 0:
        fail(f"{' '.join(command)} failed with {result.returncode}")
    return result.stdout


def soname_of_library(library):
    match = re.search(r"\(SONAME\)\s+Library soname: \[([^\]]+)\]",
                      output([tool("readelf"), "--dynamic", library]))
    if match is None:
        fail(f"{library} has no soname")
    return match.group(1)


def soname_of_record(stored):
    with open(stored, encoding="utf-8") as f:
        match = re.search(r"<abi-corpus [^>]*soname='([^']+)'", f.read(4096))
    if match is None:
        fail(f"{stored} records no soname")
    return match.group(1)


def has_debug_info(library):
    return ".debug_info" in output([tool("readelf"), "--section-headers", "--wide", library])


def exported_symbols(library):
    """The symbols the library defines for others, by name."""
    symbols = set()
    for line in output([tool("nm"), "--dynamic", "--defined-only", "--format=posix",
                        library]).splitlines():
        fields = line.split()
        if len(fields) >= 2:
            symbols.add(fields[0])
    return symbols


def public_headers(headers, source_dir):
    """The source file of each installed header, where the compiler read it."""
    paths = set()
    for root, _, files in os.walk(headers):
        for name in files:
            relative = os.path.relpath(os.path.join(root, name), headers)
            paths.add(os.path.join(os.path.abspath(source_dir), relative))
    return paths


# --- the classes in the debug information -----------------------------------

LINE_TABLE = re.compile(r"^\s+Offset:\s+(0x[0-9a-f]+|\d+)\s*$")
TABLE_ENTRY = re.compile(r"^\s+(\d+)\s+(.*)$")
INDIRECT = re.compile(r"^\((?:indirect (?:line )?string|indexed string)[^)]*\):\s*(.*)$")
DIE = re.compile(r"^\s*<(\d+)><[0-9a-f]+>: Abbrev Number: \d+ \((DW_TAG_\w+)\)")
ATTRIBUTE = re.compile(r"^\s*<[0-9a-f]+>\s+(DW_AT_\w+)\s*:\s*(.*)$")
CLASSES = ("DW_TAG_class_type", "DW_TAG_structure_type", "DW_TAG_union_type")


def string_value(text):
    match = INDIRECT.match(text.strip())
    return (match.group(1) if match else text).strip()


def line_tables(library):
    """For each line table (by offset), the path of each of its files by number.

    readelf numbers the entries as the format does (from 0 in DWARF 5, from 1
    before), so a DW_AT_decl_file is the number of its entry either way."""
    tables = {}
    directories = {}
    files = {}
    section = None
    for line in output([tool("readelf"), "--debug-dump=rawline", library]).splitlines():
        match = LINE_TABLE.match(line)
        if match:
            directories, files, section = {}, {}, None
            tables[int(match.group(1), 0)] = files
            continue
        if "The Directory Table" in line:
            section = directories
            continue
        if "The File Name Table" in line:
            section = files
            continue
        if section is None or line.strip().startswith("Entry"):
            continue
        entry = TABLE_ENTRY.match(line)
        if entry is None:
            section = None
            continue
        number = int(entry.group(1))
        if section is directories:
            directories[number] = string_value(entry.group(2))
            continue
        # DWARF 5: "entry dir name"; before: "entry dir time size name".
        directory, rest = entry.group(2).split(None, 1)
        if not rest.startswith("("):
            parts = rest.split(None, 2)
            if len(parts) == 3 and parts[0].isdigit() and parts[1].isdigit():
                rest = parts[2]
        name = string_value(rest)
        if not os.path.isabs(name) and int(directory) in directories:
            name = os.path.join(directories[int(directory)], name)
        files[number] = os.path.normpath(name)
    return tables


def classes_defined(library, headers):
    """The namespaces of the debug information, and the classes it defines in
    `headers`.

    A class's place is that of its definition. A function's is not always
    that of its declaration in a header (the compiler may give the place of
    its definition instead), so functions are looked up in the headers'
    text (declared_names)."""
    tables = line_tables(library)
    namespaces = set()
    public = set()
    files = {}
    scope = []  # (depth, name) of the enclosing namespaces and classes
    current = None

    def finish(entry):
        nonlocal files
        if entry is None:
            return
        depth, tag, attributes = entry
        while scope and scope[-1][0] >= depth:
            scope.pop()
        if tag == "DW_TAG_compile_unit":
            files = tables.get(int(attributes.get("DW_AT_stmt_list", "-1"), 0), {})
            return
        name = attributes.get("DW_AT_name")
        if tag == "DW_TAG_namespace":
            scope.append((depth, name or "(anonymous namespace)"))
            namespaces.add("::".join(n for _, n in scope))
            return
        if tag not in CLASSES:
            return
        qualified = "::".join([n for _, n in scope] + [name or "(anonymous)"])
        scope.append((depth, name or "(anonymous)"))
        declared = attributes.get("DW_AT_decl_file", "")
        if name and "DW_AT_declaration" not in attributes and declared.isdigit() and \
                files.get(int(declared)) in headers:
            public.add(qualified)

    info = run([tool("readelf"), "--debug-dump=info", library], stdout=subprocess.PIPE)
    for line in info.stdout.splitlines():
        match = DIE.match(line)
        if match:
            finish(current)
            current = (int(match.group(1)), match.group(2), {})
            continue
        match = ATTRIBUTE.match(line)
        if match and current is not None:
            current[2][match.group(1)] = string_value(match.group(2))
    finish(current)
    if info.returncode != 0:
        fail(f"readelf could not read the debug information of {library}")
    return namespaces, public


COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
IDENTIFIER = re.compile(r"\b[A-Za-z_]\w*\b")


def declared_names(headers):
    """Every name the code of `headers` spells, comments left out."""
    names = set()
    for path in headers:
        with open(path, encoding="utf-8") as f:
            names.update(IDENTIFIER.findall(COMMENT.sub(" ", f.read())))
    return names


# --- names, as demangled ------------------------------------------------------

SPECIAL = ("vtable for ", "VTT for ", "construction vtable for ", "typeinfo for ",
           "typeinfo name for ", "non-virtual thunk to ", "virtual thunk to ",
           "covariant return thunk to ", "guard variable for ")


def skip_operator(text, i):
    """Past the name of the operator at `i`: its brackets open nothing."""
    i += len("operator")
    for pair in ("()", "[]"):
        if text.startswith(pair, i):
            return i + 2
    while i < len(text) and text[i] in "<>=!+-*/%^&|~,":
        i += 1
    return i


def split_top(text, separator):
    """`text` split at each `separator` outside <>, () and []."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(text):
        if text.startswith("operator", i):
            i = skip_operator(text, i)
            continue
        c = text[i]
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            parts.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    parts.append(text[start:])
    return parts


def before_parameters(text):
    """`text` up to its parameters, if it has any."""
    depth, i = 0, 0
    while i < len(text):
        if text.startswith("operator", i):
            i = skip_operator(text, i)
            continue
        c = text[i]
        if c in "<[":
            depth += 1
        elif c in ">]":
            depth -= 1
        elif c == "(" and depth == 0:
            return text[:i]
        i += 1
    return text


def owner_and_name(demangled):
    """The class or namespace a symbol belongs to and its own name, by its
    demangled name; for a virtual table or type information, the class and
    None."""
    for prefix in SPECIAL:
        if demangled.startswith(prefix):
            rest = demangled[len(prefix):]
            if prefix.startswith(("vtable", "VTT", "construction", "typeinfo")):
                return rest.split("-in-")[0].strip(), None
            demangled = rest
            break
    # The name without a return type in front.
    name = split_top(before_parameters(demangled).strip(), " ")[-1]
    parts = split_top(name, "::")
    own = re.sub(r"\[abi:\w+\]|<.*", "", parts[-1])
    return "::".join(parts[:-1]), own


def demangle(symbols):
    ordered = sorted(symbols)
    result = run([tool("c++filt")], input="\n".join(ordered) + "\n", stdout=subprocess.PIPE)
    if result.returncode != 0:
        fail("c++filt failed")
    return dict(zip(ordered, result.stdout.splitlines()))


def public_symbols(library, headers, source_dir):
    """The symbols of the library that a program can reach through the
    headers: members, virtual tables and type information of the classes
    they define, and the functions and variables they declare outside a
    class."""
    paths = public_headers(headers, source_dir)
    namespaces, classes = classes_defined(library, paths)
    # Ours: the namespaces the headers open; none of the standard library's.
    names = declared_names(p for p in paths if os.path.exists(p))
    ours = {n for n in namespaces if n.split("::")[0] in names and n.split("::")[0] != "std"}
    ours.add("")
    public = set()
    for symbol, demangled in demangle(exported_symbols(library)).items():
        owner, name = owner_and_name(demangled)
        if owner in classes or (name is not None and owner in ours and name in names):
            public.add(symbol)
    return public


# --- the two commands ---------------------------------------------------------


def write_symbol_list(symbols, folder):
    path = os.path.join(folder, "public-symbols")
    with open(path, "w", encoding="utf-8") as f:
        # The section name libabigail's symbol lists take.
        f.write("[abi_whitelist]\n")
        for symbol in sorted(symbols):
            f.write(f"  {symbol}\n")
    return path


def write_qt_suppression(folder):
    path = os.path.join(folder, "qt-types")
    with open(path, "w", encoding="utf-8") as f:
        # Qt's own types (every Q... class and the Qt namespace) are Qt's
        # interface, kept by Qt's soname, so the record leaves them out. A
        # function of ours taking one still changes its mangled name when
        # its parameters change, and a class of ours keeps its size.
        f.write("[suppress_type]\n  name_regexp = ^Q\n  drop = yes\n")
    return path


def recorded_symbols(stored):
    with open(stored, encoding="utf-8") as f:
        return set(re.findall(r"<elf-symbol name='([^']+)'", f.read()))


def record(library, headers, symbols, folder, out):
    """The interface of `symbols` in `library` by abidw, into `out`. The check
    records the library it is given the same way and compares the two
    records, so that both sides of the comparison are read alike."""
    command = [tool("abidw"), "--kmi-whitelist", write_symbol_list(symbols, folder),
               "--suppressions", write_qt_suppression(folder),
               "--headers-dir", headers, "--drop-private-types", "--no-show-locs",
               "--short-locs", "--no-corpus-path", "--no-comp-dir-path",
               "--type-id-style", "hash", "--out-file", out, library]
    if run(command).returncode != 0:
        fail(f"abidw could not read {library}")


def write(arguments):
    if not has_debug_info(arguments.library):
        fail(f"{arguments.library} has no debug information; build it with -g "
             "(the default RelWithDebInfo does)")
    symbols = public_symbols(arguments.library, arguments.headers, arguments.source_dir)
    if not symbols:
        fail("no public symbol found")
    with tempfile.TemporaryDirectory() as folder:
        record(arguments.library, arguments.headers, symbols, folder, arguments.stored)
    print(f"{arguments.stored}: {len(symbols)} public symbols of "
          f"{soname_of_library(arguments.library)}")


def check(arguments):
    recorded = soname_of_record(arguments.stored)
    soname = soname_of_library(arguments.library)
    if soname != recorded:
        fail(f"the library is now {soname}, but {arguments.stored} records the interface "
             f"of {recorded}. A new soname may change the interface; record the new one "
             f"with {REFRESH} and commit it, so that the check goes on against it.")
    symbols = recorded_symbols(arguments.stored)
    if not has_debug_info(arguments.library):
        # Without types only the symbols themselves can be compared.
        missing = sorted(symbols - exported_symbols(arguments.library))
        if missing:
            names = demangle(missing)
            fail("public symbols gone from the library:\n  " +
                 "\n  ".join(names[s] for s in missing))
        print(f"{soname}: the library has no debug information, so only its "
              f"{len(symbols)} public symbols were checked to be there, not their types")
        return
    with tempfile.TemporaryDirectory() as folder:
        current = os.path.join(folder, "current.abi")
        record(arguments.library, arguments.headers, symbols, folder, current)
        # Symbols the record lacks are new ones, not reported.
        result = run([tool("abidiff"), "--no-added-syms", arguments.stored, current],
                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    print(result.stdout, end="")
    if result.returncode != 0:
        # abidiff's status: 1 an error, 2 a usage error, 4 a change of the
        # interface, 8 an incompatible one.
        fail(f"the public interface of {soname} differs from {arguments.stored} "
             f"(abidiff status {result.returncode}). Keep the interface, or change the "
             f"library's SOVERSION (lengthedit/CMakeLists.txt) and record the new one "
             f"with {REFRESH}.")
    print(f"{soname}: the {len(symbols)} public symbols of {arguments.stored} are unchanged")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    for name in ("write", "check"):
        command = commands.add_parser(name)
        command.add_argument("--library", required=True)
        command.add_argument("--headers", required=True)
        command.add_argument("--stored", required=True)
        if name == "write":
            command.add_argument("--source-dir", required=True)
    arguments = parser.parse_args()
    for path in (arguments.library, arguments.headers):
        if not os.path.exists(path):
            fail(f"{path} does not exist")
    if arguments.command == "write":
        write(arguments)
    else:
        if not os.path.exists(arguments.stored):
            fail(f"{arguments.stored} does not exist; write it with {REFRESH}")
        check(arguments)


if __name__ == "__main__":
    main()

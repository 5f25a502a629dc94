#!/usr/bin/env python3
"""Checks of the Debian packages that packaging/debian/build_packages.cmake made.

    check_debs.py contents --packages DIR --version V --soversion S --libdir L [--with NAME]...
    check_debs.py lintian --packages DIR --readme README.md
    check_debs.py unpack --packages DIR --root ROOT
    check_debs.py runs --program FILE... --root ROOT [--seconds N]
    check_debs.py python --built 0|1 --tree TREE --root ROOT --script FILE [ARGUMENT...]

"contents": each package is there under its name, with the files it must
hold and none it must not; the runtime package carries the shlibs line and
the ldconfig trigger; the other packages depend on it as dpkg-shlibdeps
writes it from that line; every program and library is stripped, has no
run path and is linked with Debian's hardening (relro, bindnow).
"lintian": no error, and no warning that the README's "Debian packages"
section does not name. "unpack": dpkg -x of every package into ROOT.
"runs": each program starts and keeps running on the offscreen platform,
with the control's library loaded from ROOT. "python": runs FILE with the
interpreter the package tree TREE built the Python module for.
"""

import argparse
import fnmatch
import glob
import os
import re
import shutil
import subprocess
import sys
import time


def fail(message):
    print("check_debs: " + message, file=sys.stderr)
    sys.exit(1)


def run(command, **kwargs):
    # The tools' own words, which are read back here, untranslated.
    environment = dict(os.environ, LC_ALL="C")
    result = subprocess.run(command, check=False, text=True, env=environment,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)
    return result


def output(command):
    result = run(command)
    if result.returncode != 0:
        fail(f"{' '.join(command)} failed with {result.returncode}:\n{result.stderr}")
    return result.stdout


def package_files(packages):
    found = sorted(glob.glob(os.path.join(packages, "*.deb")))
    if not found:
        fail(f"no .deb file in {packages}")
    return found


def expected_packages(args):
    """Package name -> the paths (shell patterns, from /) it must hold."""
    libdir = "usr/" + args.libdir
    so = f"liblengthedit.so.{args.soversion}"
    expected = {
        f"liblengthedit{args.soversion}": [
            f"{libdir}/{so}",
            f"{libdir}/{so}.{args.version.split('.')[2]}",
        ],
        "liblengthedit-dev": [
            f"{libdir}/liblengthedit.so",
            f"{libdir}/pkgconfig/lengthedit.pc",
            f"{libdir}/cmake/LengthEdit/LengthEditConfig.cmake",
            f"{libdir}/cmake/LengthEdit/LengthEditConfigVersion.cmake",
            f"{libdir}/cmake/LengthEdit/LengthEditTargets.cmake",
            "usr/include/LengthEdit/lengthedit/mask_lorvan.h",
            "usr/include/LengthEdit/lengthedit/lengthedit_export.h",
            "usr/include/LengthEdit/platform/platform_export.h",
        ],
    }
    if "designer" in args.with_:
        expected["liblengthedit-designer"] = [
            f"{libdir}/qt6/plugins/designer/liblengthedit_designer.so"]
    if args.with_python:
        expected["python3-lengthedit"] = [
            "usr/lib/python3/dist-packages/lengthedit.cpython-*.so",
            "usr/share/doc/python3-lengthedit/examples/area_form.py"]
    programs = []
    if "demo" in args.with_:
        programs += ["usr/bin/testlorvan",
                     "usr/share/applications/testlorvan.desktop",
                     "usr/share/icons/hicolor/32x32/apps/testlorvan.xpm",
                     "usr/share/man/man1/testlorvan.1.gz"]
    if "examples" in args.with_:
        programs += ["usr/bin/cutlist", "usr/share/man/man1/cutlist.1.gz"]
    if programs:
        expected["lengthedit-examples"] = programs
    for name, paths in expected.items():
        paths += [f"usr/share/doc/{name}/copyright", f"usr/share/doc/{name}/changelog.gz"]
    return expected


def field(deb, name):
    return output(["dpkg-deb", "--field", deb, name]).strip()


def members(deb):
    """Paths in the package, without "./", and the type of each."""
    listing = {}
    for line in output(["dpkg-deb", "--contents", deb]).splitlines():
        parts = line.split(None, 5)
        path = parts[5].split(" -> ")[0]
        listing[path[2:].rstrip("/")] = parts[0][0]
    return listing


def control_member(deb, name):
    result = run(["dpkg-deb", "--info", deb, name])
    return result.stdout if result.returncode == 0 else None


def check_elf(deb, path, data):
    """Stripped, no run path, relro and bindnow."""
    file_path = os.path.join(data, path)
    problems = []
    sections = output(["readelf", "--section-headers", "--wide", file_path])
    for section in (".symtab", ".debug_info"):
        if re.search(r"\s" + re.escape(section) + r"\s", sections):
            problems.append(f"has {section} (not stripped)")
    dynamic = output(["readelf", "--dynamic", file_path])
    if re.search(r"\((RPATH|RUNPATH)\)", dynamic):
        problems.append("has a run path")
    if "BIND_NOW" not in dynamic and not re.search(r"FLAGS_1.*\bNOW\b", dynamic):
        problems.append("is not linked with -z now (bindnow)")
    segments = output(["readelf", "--program-headers", "--wide", file_path])
    if "GNU_RELRO" not in segments:
        problems.append("is not linked with -z relro")
    if path.startswith("usr/bin/") and "PIE" not in dynamic:
        problems.append("is not a position independent executable")
    return [f"{os.path.basename(deb)}: /{path} {problem}" for problem in problems]


def contents(args):
    debs = package_files(args.packages)
    by_name = {field(deb, "Package"): deb for deb in debs}
    expected = expected_packages(args)
    problems = []
    if sorted(by_name) != sorted(expected):
        problems.append(f"packages made: {sorted(by_name)}; expected: {sorted(expected)}")

    runtime = f"liblengthedit{args.soversion}"
    shlibs_line = f"liblengthedit {args.soversion} {runtime} (>= {args.version})"
    own_dependency = f"{runtime} (>= {args.version})"
    scratch = os.path.join(args.work, "data")
    for name, deb in sorted(by_name.items()):
        listing = members(deb)
        for wanted in expected.get(name, []):
            if not any(fnmatch.fnmatch(path, wanted) for path in listing):
                problems.append(f"{name}: /{wanted} is missing")
        for path in listing:
            if path and path != "usr" and not path.startswith("usr/") or \
                    path.startswith("usr/local"):
                problems.append(f"{name}: /{path} is outside /usr")
        if field(deb, "Version") != args.version:
            problems.append(f"{name}: version {field(deb, 'Version')}, not {args.version}")
        for required in ("Maintainer", "Section", "Priority", "Description"):
            if not field(deb, required):
                problems.append(f"{name}: no {required} field")
        depends = field(deb, "Depends")

        if name == runtime:
            shlibs = control_member(deb, "shlibs")
            if shlibs is None or shlibs.strip() != shlibs_line:
                problems.append(f"{name}: shlibs is {shlibs!r}, not {shlibs_line!r}")
            triggers = control_member(deb, "triggers") or ""
            if "activate-noawait ldconfig" not in triggers:
                problems.append(f"{name}: no ldconfig trigger (triggers: {triggers!r})")
            for script in ("postinst", "postrm"):
                if control_member(deb, script) is not None:
                    problems.append(f"{name}: has a {script}; the trigger does its work")
        elif name == "liblengthedit-dev":
            if f"{runtime} (= {args.version})" not in depends:
                problems.append(f"{name}: does not depend on {runtime} (= {args.version}): "
                                f"{depends}")
        else:
            # dpkg-shlibdeps found our library in the packages being built.
            if own_dependency not in depends:
                problems.append(f"{name}: does not depend on {own_dependency}: {depends}")
        if name != "liblengthedit-dev":
            for library in ("libc6", "libqt6widgets6"):
                if not re.search(r"(^|, )" + library + r"\b", depends):
                    problems.append(f"{name}: no dependency on {library} from "
                                    f"dpkg-shlibdeps: {depends}")

        # The programs and libraries, unpacked aside and looked at one by one.
        shutil.rmtree(scratch, ignore_errors=True)
        os.makedirs(scratch)
        output(["dpkg-deb", "--extract", deb, scratch])
        for path, kind in sorted(listing.items()):
            if kind != "-":
                continue
            with open(os.path.join(scratch, path), "rb") as f:
                if f.read(4) != b"\x7fELF":
                    continue
            problems += check_elf(deb, path, scratch)
    shutil.rmtree(scratch, ignore_errors=True)

    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        fail(f"{len(problems)} problems in the packages in {args.packages}")
    print(f"{len(by_name)} packages checked: {', '.join(sorted(by_name))}")


def readme_warnings(readme):
    """The lintian tags the "Debian packages" section lists as left."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    section = re.search(r"^## Debian packages\n(.*?)(?=^## |\Z)", text, re.M | re.S)
    if section is None:
        fail(f"{readme} has no section \"## Debian packages\"")
    return set(re.findall(r"^- `([a-z0-9][a-z0-9+.-]*)`", section.group(1), re.M))


def lintian(args):
    debs = package_files(args.packages)
    if shutil.which("lintian") is None:
        print("lintian is not installed (Debian package lintian, which scripts/install-deps "
              "installs): the packages are not checked")
        return
    allowed = readme_warnings(args.readme)
    result = run(["lintian", "--fail-on", "none", "--tag-display-limit", "0"] + debs)
    print(result.stdout, end="")
    if result.returncode != 0:
        fail(f"lintian failed with {result.returncode}:\n{result.stderr}")
    errors, unlisted = [], []
    for line in result.stdout.splitlines():
        match = re.match(r"^([EW]): (\S+): (\S+)", line)
        if not match:
            continue
        severity, package, tag = match.groups()
        if severity == "E":
            errors.append(line)
        elif tag not in allowed:
            unlisted.append(line)
    for line in errors:
        print("error: " + line, file=sys.stderr)
    for line in unlisted:
        print("warning the README does not list: " + line, file=sys.stderr)
    if errors or unlisted:
        fail(f"lintian: {len(errors)} errors, {len(unlisted)} warnings not listed in "
             f"the section \"Debian packages\" of {args.readme}")
    print(f"lintian: no error, and no warning beyond the README's "
          f"({', '.join(sorted(allowed)) or 'none'})")


def unpack(args):
    shutil.rmtree(args.root, ignore_errors=True)
    os.makedirs(args.root)
    for deb in package_files(args.packages):
        output(["dpkg", "--extract", deb, args.root])
    print(f"unpacked into {args.root}")


def runs(args):
    """Each program started, alive after a while, with the library from the root."""
    root = os.path.realpath(args.root)
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for program in args.program:
        process = subprocess.Popen([program], env=environment, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        time.sleep(args.seconds)
        if process.poll() is not None:
            fail(f"{program} ended with {process.returncode} within {args.seconds} s:\n"
                 f"{process.stdout.read()}")
        with open(f"/proc/{process.pid}/maps", encoding="utf-8") as f:
            libraries = {line.split()[-1] for line in f if "liblengthedit.so" in line}
        process.terminate()
        process.wait()
        print(f"{program} ran {args.seconds} s with {', '.join(sorted(libraries))}")
        if not libraries or not all(path.startswith(root + "/") for path in libraries):
            fail(f"{program} did not load the control's library from {root}: "
                 f"{sorted(libraries)}")


def python(args, rest):
    if not args.built:
        print("The Python module is not built in this tree (python/CMakeLists.txt says why): "
              "its package is not checked")
        return
    cache = os.path.join(args.tree, "CMakeCache.txt")
    with open(cache, encoding="utf-8") as f:
        found = re.search(r"^LENGTHEDIT_PYTHON:FILEPATH=(.*)$", f.read(), re.M)
    if found is None:
        fail(f"{cache} names no LENGTHEDIT_PYTHON")
    command = [found.group(1), args.script, "--root", args.root] + rest
    print(" ".join(command), flush=True)
    sys.exit(subprocess.run(command, check=False).returncode)


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    c = commands.add_parser("contents")
    c.add_argument("--packages", required=True)
    c.add_argument("--work", required=True)
    c.add_argument("--version", required=True)
    c.add_argument("--soversion", required=True)
    c.add_argument("--libdir", required=True)
    c.add_argument("--with", dest="with_", action="append", default=[],
                   choices=["designer", "demo", "examples"])
    c.add_argument("--with-python", type=int, default=0)
    c = commands.add_parser("lintian")
    c.add_argument("--packages", required=True)
    c.add_argument("--readme", required=True)
    c = commands.add_parser("unpack")
    c.add_argument("--packages", required=True)
    c.add_argument("--root", required=True)
    c = commands.add_parser("runs")
    c.add_argument("--program", required=True, action="append")
    c.add_argument("--root", required=True)
    c.add_argument("--seconds", type=float, default=3)
    c = commands.add_parser("python")
    c.add_argument("--built", type=int, required=True)
    c.add_argument("--tree", required=True)
    c.add_argument("--root", required=True)
    c.add_argument("--script", required=True)
    args, rest = parser.parse_known_args()
    if args.command == "python":
        python(args, rest)
        return
    if rest:
        parser.error(f"unrecognized arguments: {' '.join(rest)}")
    {"contents": contents, "lintian": lintian, "unpack": unpack, "runs": runs}[args.command](args)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks the include graph against the layer table of docs/DEVELOPING.md.

Every folder of src/ and every tools/ or bench folder of the table may include only the folders
its row names (and itself); a folder the table does not name fails the check, so a new folder
gets its row. For the libraries of src/ the check also wants each of those folders' libraries
among the library's direct links in its CMakeLists.txt, so every include between folders is
backed by a link of its own rather than by one that happens to come along.

An include is judged by the file it reaches, found the way the compiler finds it: a quoted name
first beside the including file, then (quoted or in angle brackets) in the include folders, which
hold each library's headers as "FOLDER/NAME.h" and so act as src/ itself. The file belongs to the
folder it lies in. A name with `..` in it is refused outright, since it reaches past the include
folders. A name found nowhere in the tree is a system header and is left alone.

Usage: scripts/check_includes.py [REPOSITORY]   (default: the repository holding this script)
Prints one line per fault and exits 1 when there is any.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]', re.M)
ROW = re.compile(r'^\|\s*`([^`]+)`\s*\|[^|]*\|([^|]*)\|\s*$')


def layer_table(guide):
    """Folder -> the folders it may include, from the table after the layers marker."""
    text = guide.read_text(encoding="utf-8")
    marker = text.find("<!-- layers:")
    if marker < 0:
        sys.exit(f"{guide}: no layer table (the '<!-- layers:' marker is missing)")
    table = {}
    for line in text[marker:].splitlines()[1:]:
        if line.strip() and not line.startswith("|"):
            break
        row = ROW.match(line)
        if row:
            table[row.group(1)] = set(re.findall(r"`([^`]+)`", row.group(2)))
    return table


def source_folders(root):
    """Every folder under src/ holding sources, as its path under src/."""
    src = root / "src"
    return sorted(str(d.relative_to(src)) for d in src.rglob("*")
                  if d.is_dir() and any(f.suffix in (".h", ".cpp") for f in d.iterdir()))


def direct_links(cmake_file):
    """The vm_ libraries a folder's CMakeLists links its own library to, and that library."""
    text = cmake_file.read_text(encoding="utf-8")
    library = re.search(r"add_library\((vm_\w+)", text)
    links = set()
    for call in re.findall(r"target_link_libraries\(\s*(vm_\w+)([^)]*)\)", text):
        if library and call[0] == library.group(1):
            links.update(re.findall(r"\bvm_\w+\b", call[1]))
    return (library.group(1) if library else None), links


def included_file(root, source, quote, header):
    """The file of the tree an include reaches, as the compiler looks for it, or None."""
    places = ([source.parent] if quote == '"' else []) + [root / "src"]
    for place in places:
        candidate = (place / header).resolve()
        if candidate.is_file():
            return candidate if candidate.is_relative_to(root) else None
    return None


def owner(root, found):
    """The folder a file belongs to: its folder under src/, or under the repository elsewhere."""
    folder = found.parent
    src = root / "src"
    return str(folder.relative_to(src) if folder.is_relative_to(src) else folder.relative_to(root))


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    table = layer_table(root / "docs" / "DEVELOPING.md")
    faults = []
    libraries = {}
    for folder in source_folders(root):
        if folder not in table:
            faults.append(f"src/{folder}: a folder the layer table of docs/DEVELOPING.md does not name")
        cmake_file = root / "src" / folder / "CMakeLists.txt"
        if cmake_file.exists():
            libraries[folder] = direct_links(cmake_file)
    for folder, allowed in sorted(table.items()):
        path = root / folder if folder.startswith(("tools/", "bench")) else root / "src" / folder
        if not path.is_dir():
            faults.append(f"{folder}: the layer table names a folder that does not exist")
            continue
        library, links = libraries.get(folder, (None, set()))
        for source in sorted(p for p in path.iterdir() if p.suffix in (".h", ".cpp")):
            where = source.relative_to(root)
            for quote, header in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
                if ".." in pathlib.PurePosixPath(header).parts:
                    faults.append(f"{where}: includes {header}, a name with '..' in it")
                found = included_file(root, source, quote, header)
                if found is None:
                    continue  # a system header
                used = owner(root, found)
                if used == folder:
                    continue
                target = found.relative_to(root)
                if used not in table:
                    faults.append(f"{where}: includes {header} ({target}), which belongs to {used}, "
                                  f"a folder the layer table of docs/DEVELOPING.md does not name")
                elif used not in allowed:
                    faults.append(f"{where}: includes {header}, but {folder} may not use {used}")
                elif library and libraries.get(used, (None,))[0] not in links:
                    faults.append(f"{where}: includes {header}, but {library} does not link "
                                  f"{libraries.get(used, ('the library of ' + used,))[0]} directly")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when a public or protected member, or an enumerator, in Doxygen's XML has no text.

Doxygen itself warns about undocumented members but not about undocumented enumerators.

    checkdocs.py XML_DIR
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET


def has_text(element):
    for tag in ("briefdescription", "detaileddescription"):
        node = element.find(tag)
        if node is not None and "".join(node.itertext()).strip():
            return True
    return False


def where(element):
    location = element.find("location")
    if location is None:
        return "?"
    return "%s:%s" % (location.get("file"), location.get("line"))


def main():
    missing = []
    files = glob.glob(os.path.join(sys.argv[1], "*.xml"))
    for path in sorted(files):
        root = ET.parse(path).getroot()
        for compound in root.iter("compounddef"):
            if compound.get("kind") not in ("class", "struct", "file"):
                continue
            scope = compound.findtext("compoundname")
            for member in compound.iter("memberdef"):
                if member.get("prot") not in ("public", "protected"):
                    continue
                name = "%s::%s" % (scope, member.findtext("name"))
                if not has_text(member):
                    missing.append("%s: %s is not documented" % (where(member), name))
                for value in member.iter("enumvalue"):
                    if not has_text(value):
                        missing.append("%s: enumerator %s::%s is not documented"
                                       % (where(member), name, value.findtext("name")))
    if not files:
        missing.append("%s: no XML output" % sys.argv[1])
    for line in missing:
        print(line, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

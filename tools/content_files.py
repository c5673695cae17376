"""Writing generated content files: shared by the content generators (tools/make_*.py)."""

import json
import os


def write_template(root, name, header, doc):
    """content/templates/NAME.json under root: the header as // comment lines (an empty line as a
    bare //), then the template as JSON."""
    path = os.path.join(root, "content", "templates", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join("// " + line + "\n" if line else "//\n" for line in header)
    text += json.dumps(doc, indent=1) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_art(root, folder, art):
    """content/art/FOLDER/NAME.svg under root for every NAME -> SVG text of art."""
    path = os.path.join(root, "content", "art", folder)
    os.makedirs(path, exist_ok=True)
    for name, text in art.items():
        with open(os.path.join(path, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)

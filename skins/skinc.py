#!/usr/bin/env python3
"""Builds "skin.zip" from the skin templates in src/ and the generated images.

Every template is one window's layout. Its root element says which skin files
it makes:

    <Skin page="datamanage" variants="LanguageOnly" face="desktop"> ...one root... </Skin>

and the generator writes one file per model of the face and language the
variants kind distinguishes, named as the program looks them up. Inside a
template:

  {{ expr }}           in an attribute value: a Python expression of the
                       variant's names (see Variant.names) put in as text
  if="expr"            keeps the element only when expr is true
  for="name in expr"   repeats the element once per value
  style="a b"          adds the attributes of the named styles (src/styles.xml)
                       that the element does not set itself
  <Let name="expr"/>   binds names for the following siblings and their children
  <Include src="parts/x.xml" name="expr"/>
                       puts in the children of a fragment, with extra names;
                       the Include's own children go where the fragment
                       says <Slot/>

It also writes the model profile, the C++ table of what differs by model
(see write_profile), from the same models.json the skins are built from.

Usage: skinc.py --src DIR [--images DIR --out skin.zip] [--xml-dir DIR] [--list] [--profile DIR]
"""

import argparse
import copy
import json
import os
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

VARIANT_KINDS = ("All", "PanelOnly", "LanguageOnly", "ModelOnly")
FACE_NAMES = ("desktop", "panel", "any")
LANGUAGES = ("Chinese", "English")
FONT_ROLES = ("body", "bold", "small", "small_bold", "heading", "title", "key", "big", "tiny")
IMAGE_ATTRIBUTES = re.compile(r"image$")
EXPRESSION = re.compile(r"\{\{(.*?)\}\}", re.S)
# Fixed time stamp for archive members, so that equal sources give an equal zip.
ZIP_TIME = (2020, 1, 1, 0, 0, 0)


class SkinError(Exception):
    pass


class Names(dict):
    """A dict whose keys read as attributes, so templates can say c.accent or
    m.dialogs.panel.W; nested dicts read the same way."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        for key, value in self.items():
            if type(value) is dict:
                self[key] = Names(value)

    def __getattr__(self, key):
        try:
            return self[key]
        except KeyError:
            raise AttributeError(key) from None


# The fields of a model's profile in models.json, with their types. A dialog
# is {"x", "y", "W", "H"}: its place from its opener's top-left corner and
# its size.
PROFILE_FIELDS = (
    ("default", bool),
    ("panel", bool),
    ("skin_suffix", str),
    ("panel_skin_suffix", str),
    ("key_prefix", str),
    ("dialogs", dict),
    ("popup_centred", bool),
)
DIALOG_FIELDS = ("x", "y", "W", "H")


def check_models(models):
    """Raises SkinError unless every model has a well-formed profile, all have
    the same dialog kinds and exactly one is the default."""
    if not models:
        raise SkinError("models.json: no models")
    kinds = None
    for model, metrics in models.items():
        for field, kind in PROFILE_FIELDS:
            if type(metrics.get(field)) is not kind:
                raise SkinError("models.json: %s needs %s (%s)" % (model, field, kind.__name__))
        dialogs = metrics["dialogs"]
        if kinds is None:
            kinds = list(dialogs)
        if list(dialogs) != kinds:
            raise SkinError("models.json: %s has dialogs %s, %s has %s" % (model, list(dialogs), next(iter(models)), kinds))
        for kind, dialog in dialogs.items():
            if not re.fullmatch(r"[a-z][a-z0-9_]*", kind):
                raise SkinError("models.json: dialog kind '%s' is not a lower-case name" % kind)
            if type(dialog) is not dict or sorted(dialog) != sorted(DIALOG_FIELDS):
                raise SkinError("models.json: %s dialog %s needs exactly %s" % (model, kind, DIALOG_FIELDS))
            if any(type(dialog[field]) is not int for field in DIALOG_FIELDS):
                raise SkinError("models.json: %s dialog %s needs whole numbers" % (model, kind))
    defaults = [model for model, metrics in models.items() if metrics["default"]]
    if len(defaults) != 1:
        raise SkinError("models.json: exactly one model must be the default, found %s" % defaults)


def default_model(models):
    return next(model for model, metrics in models.items() if metrics["default"])


def face_models(face, models):
    """The models a face is expanded for, in the order of models.json."""
    return [model for model, metrics in models.items() if face == "any" or metrics["panel"] == (face == "panel")]


def skin_file(page, variants, model, language, models):
    """The skin file name a window with these variants loads; mirrors SkinVariant::SkinFile."""
    profile = models[model]
    language_suffix = "_en" if language == "English" else ""
    if variants == "All":
        suffix = profile["skin_suffix"] + language_suffix
    elif variants == "PanelOnly":
        suffix = profile["panel_skin_suffix"] + language_suffix
    elif variants == "LanguageOnly":
        suffix = language_suffix
    else:
        suffix = profile["skin_suffix"]
    return "skin_" + page + suffix + ".xml"


class Variant:
    """One model and language: the names a template's expressions see."""

    def __init__(self, model, language, models, palette):
        metrics = models[model]
        self.model = model
        self.language = language
        english = language == "English"
        fonts = metrics["fonts"]
        self.names = Names(
            model=model,
            panel=metrics["panel"],
            en=english,
            zh=not english,
            m=Names(metrics),
            c=Names(palette),
            f=Names({role: index for index, role in enumerate(FONT_ROLES)}),
            font_sizes=[fonts[role] for role in FONT_ROLES],
            font_roles=FONT_ROLES,
            L=lambda chinese, english_text: english_text if english else chinese,
            rect=lambda x, y, w, h: "%d,%d,%d,%d" % (x, y, x + w, y + h),
            box=lambda x, y, w, h: "%d,%d,%d,%d" % (x, y, w, h),
            key_image=lambda key, pressed=False: key_image(metrics["key_prefix"], key, pressed),
            range=range,
            len=len,
            int=int,
            round=round,
            min=min,
            max=max,
            enumerate=enumerate,
            str=str,
        )


def key_image(prefix, key, pressed):
    extension = ".png" if key == 7 else ".bmp"
    return "%s%d-%d%s" % (prefix, key, 1 if pressed else 0, extension)


class Expander:
    def __init__(self, src_dir, styles_root):
        self.src_dir = src_dir
        self.styles_root = styles_root
        self.fragments = {}

    def evaluate(self, expression, names, where):
        try:
            # Names go in as globals, so that lambdas written in a template see them too.
            return eval(expression.strip(), dict(names, __builtins__={}))
        except Exception as error:
            raise SkinError("%s: cannot evaluate '%s': %s" % (where, expression.strip(), error)) from None

    def substitute(self, text, names, where):
        def replace(match):
            value = self.evaluate(match.group(1), names, where)
            if isinstance(value, bool):
                return "true" if value else "false"
            return str(value)

        return EXPRESSION.sub(replace, text)

    def styles(self, names, where):
        result = {}
        for style in self.styles_root:
            attributes = {k: self.substitute(v, names, where) for k, v in style.attrib.items() if k != "name"}
            result[style.get("name")] = attributes
        return result

    def fragment(self, path, where):
        full = os.path.normpath(os.path.join(self.src_dir, path))
        if full not in self.fragments:
            if not os.path.isfile(full):
                raise SkinError("%s: no fragment %s" % (where, path))
            self.fragments[full] = ET.parse(full).getroot()
        return self.fragments[full]

    def children(self, parent, names, where, styles):
        """Expands the children of a template element into a list of output elements."""
        out = []
        scope = Names(names)
        for child in parent:
            if not isinstance(child.tag, str):
                continue
            if child.tag == "Let":
                for key, expression in child.attrib.items():
                    scope[key] = self.evaluate(expression, scope, where)
                scope = Names(scope)
                continue
            out.extend(self.element(child, scope, where, styles))
        return out

    def element(self, node, names, where, styles):
        if "for" in node.attrib:
            loop = node.attrib["for"]
            match = re.fullmatch(r"\s*(\w+(?:\s*,\s*\w+)*)\s+in\s+(.+)", loop, re.S)
            if not match:
                raise SkinError("%s: bad for='%s'" % (where, loop))
            targets = [target.strip() for target in match.group(1).split(",")]
            body = copy.copy(node)
            body.attrib = {k: v for k, v in node.attrib.items() if k != "for"}
            out = []
            for value in self.evaluate(match.group(2), names, where):
                values = [value] if len(targets) == 1 else list(value)
                if len(values) != len(targets):
                    raise SkinError("%s: for='%s' cannot unpack %r" % (where, loop, value))
                out.extend(self.element(body, Names(names, **dict(zip(targets, values))), where, styles))
            return out
        if "if" in node.attrib and not self.evaluate(node.attrib["if"], names, where):
            return []
        if node.tag == "Include":
            extra = {k: self.evaluate(v, names, where) for k, v in node.attrib.items() if k not in ("src", "if")}
            extra["__slot__"] = (node, names)
            fragment = self.fragment(node.attrib["src"], where)
            return self.children(fragment, Names(names, **extra), where + " > " + node.attrib["src"], styles)
        if node.tag == "Slot":
            slot, caller = names.get("__slot__", (None, None))
            return self.children(slot, caller, where, styles) if slot is not None else []
        attributes = {}
        for style_name in self.substitute(node.attrib.get("style", ""), names, where).split():
            if style_name not in styles:
                raise SkinError("%s: no style '%s'" % (where, style_name))
            attributes.update(styles[style_name])
        for key, value in node.attrib.items():
            if key not in ("if", "style"):
                attributes[key] = self.substitute(value, names, where)
        result = ET.Element(node.tag, attributes)
        result.extend(self.children(node, names, where, styles))
        return [result]

    def expand(self, template, variant, where):
        styles = self.styles(variant.names, where)
        roots = self.children(template, variant.names, where, styles)
        if len(roots) != 1:
            raise SkinError("%s: a skin needs exactly one root element, got %d" % (where, len(roots)))
        return roots[0]


def referenced_images(root):
    """Every image file an attribute of the tree names (short or long form)."""
    images = set()
    for node in root.iter():
        for key, value in node.attrib.items():
            if not IMAGE_ATTRIBUTES.search(key) or not value:
                continue
            match = re.search(r"file='([^']*)'", value)
            images.add(match.group(1) if match else value)
    return images


def check_names(root, where):
    seen = set()
    for node in root.iter():
        name = node.get("name")
        if name and node.tag not in ("Font", "Default"):
            if name in seen:
                raise SkinError("%s: control name '%s' used twice" % (where, name))
            seen.add(name)


def load_models(src_dir):
    with open(os.path.join(src_dir, "models.json"), encoding="utf-8") as f:
        models = json.load(f)
    check_models(models)
    return models


def c_string(text):
    return json.dumps(text, ensure_ascii=True)


def c_bool(value):
    return "true" if value else "false"


def profile_headers(models):
    """Returns {file name: text} of the C++ header of the model profile:
    ModelProfileTable.h, one ModelProfile per model in the order of
    models.json. Field names and order (the dialog kinds too) must match
    ui/framework/ModelProfile.h; the designated initializers make the
    compiler check that. Only ModelProfile.cpp includes it, so that nothing
    else waits for it to be written."""
    notice = "// Generated by skins/skinc.py from skins/src/models.json: edit that file, not this one.\n"

    rows = []
    for model, metrics in models.items():
        geometries = ", ".join(
            ".%s = {.dx = %d, .dy = %d, .width = %d, .height = %d}" % (kind, d["x"], d["y"], d["W"], d["H"])
            for kind, d in metrics["dialogs"].items())
        rows.append(
            "    ModelProfile {.model = %s, .panel = %s, .skinSuffix = %s, .panelSkinSuffix = %s, .keyPrefix = %s,\n"
            "        .dialogs = {%s},\n        .popupCentred = %s},\n"
            % (c_string(model), c_bool(metrics["panel"]), c_string(metrics["skin_suffix"]),
               c_string(metrics["panel_skin_suffix"]), c_string(metrics["key_prefix"]), geometries,
               c_bool(metrics["popup_centred"])))
    table = notice + "#pragma once\n\n#include \"ui/framework/ModelProfile.h\"\n\n#include <array>\n#include <cstddef>\n\n"
    table += "// Every model, in the order of models.json.\n"
    table += "inline constexpr std::array<ModelProfile, %d> kModelProfiles {\n%s};\n\n" % (len(rows), "".join(rows))
    table += "// The row that serves every model name the table does not hold.\n"
    table += "inline constexpr std::size_t kDefaultModelProfile = %d;\n" % list(models).index(default_model(models))
    return {"ModelProfileTable.h": table}


def write_profile(src_dir, out_dir):
    """Writes the model profile headers into out_dir, leaving a file untouched
    when its text has not changed so that nothing recompiles needlessly."""
    os.makedirs(out_dir, exist_ok=True)
    for name, text in profile_headers(load_models(src_dir)).items():
        path = os.path.join(out_dir, name)
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def build(src_dir, images_dir):
    """Returns {file name: XML bytes} for every template and variant."""
    with open(os.path.join(src_dir, "palette.json"), encoding="utf-8") as f:
        palette = json.load(f)
    models = load_models(src_dir)
    expander = Expander(src_dir, ET.parse(os.path.join(src_dir, "styles.xml")).getroot())
    images = set(os.listdir(images_dir))
    outputs = {}
    for entry in sorted(os.listdir(src_dir)):
        if not entry.endswith(".xml") or entry == "styles.xml":
            continue
        template = ET.parse(os.path.join(src_dir, entry)).getroot()
        if template.tag != "Skin":
            raise SkinError("%s: the root element must be Skin" % entry)
        page = template.get("page")
        variants = template.get("variants")
        face = template.get("face", "any")
        if not page or variants not in VARIANT_KINDS or face not in FACE_NAMES:
            raise SkinError("%s: Skin needs page, variants (%s) and face (%s)" % (entry, VARIANT_KINDS, FACE_NAMES))
        for model in face_models(face, models):
            for language in LANGUAGES:
                name = skin_file(page, variants, model, language, models)
                if name in outputs:
                    if outputs[name][0] != entry:
                        raise SkinError("%s and %s both make %s" % (outputs[name][0], entry, name))
                    continue
                where = "%s (%s)" % (entry, name)
                root = expander.expand(template, Variant(model, language, models, palette), where)
                check_names(root, where)
                missing = sorted(referenced_images(root) - images)
                if missing:
                    raise SkinError("%s: images not generated: %s" % (where, ", ".join(missing)))
                ET.indent(root, space="  ")
                text = b'<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="utf-8")
                outputs[name] = (entry, text + b"\n")
    return {name: text for name, (_, text) in outputs.items()}


def write_zip(path, skins, images_dir):
    temporary = path + ".tmp"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as archive:
        members = [(name, skins[name]) for name in sorted(skins)]
        for image in sorted(os.listdir(images_dir)):
            with open(os.path.join(images_dir, image), "rb") as f:
                members.append((image, f.read()))
        for name, data in members:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, data)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description="Builds skin.zip from the skin templates.")
    parser.add_argument("--src", required=True, help="folder of the templates")
    parser.add_argument("--images", help="folder of the generated images (needed for the skins)")
    parser.add_argument("--out", help="the zip to write")
    parser.add_argument("--xml-dir", help="also write the skin files into this folder")
    parser.add_argument("--list", action="store_true", help="print the skin file names")
    parser.add_argument("--profile", help="write the model profile headers into this folder")
    arguments = parser.parse_args()
    wants_skins = arguments.out or arguments.xml_dir or arguments.list
    if wants_skins and not arguments.images:
        parser.error("--out, --xml-dir and --list need --images")
    try:
        if arguments.profile:
            write_profile(arguments.src, arguments.profile)
        skins = build(arguments.src, arguments.images) if wants_skins else {}
    except (SkinError, ET.ParseError, OSError, json.JSONDecodeError) as error:
        print("skinc: %s" % error, file=sys.stderr)
        return 1
    if arguments.xml_dir:
        os.makedirs(arguments.xml_dir, exist_ok=True)
        for name, text in skins.items():
            with open(os.path.join(arguments.xml_dir, name), "wb") as f:
                f.write(text)
    if arguments.out:
        write_zip(arguments.out, skins, arguments.images)
    if arguments.list:
        print("\n".join(sorted(skins)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

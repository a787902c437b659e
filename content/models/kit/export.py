"""Runs inside Blender, started by scripts/export-models.sh."""

import argparse
import importlib
import subprocess
import sys
from pathlib import Path

MODELS = Path(__file__).resolve().parents[1]
SPRITES = MODELS.parent / "sprites"
PREVIEWS = MODELS.parents[1] / "build-models" / "previews"
sys.path.insert(0, str(MODELS))

from kit import gltf, measures, preview
from kit.model import RECIPES, Model


def chosen_paths(names):
    for name in names:
        if not any(name in (path, *path.split("/")) for path in RECIPES):
            raise SystemExit(f"no model or folder is named {name}")
    return [path for path in RECIPES if not names or {path, *path.split("/")} & set(names)]


def main():
    parser = argparse.ArgumentParser(prog="export-models.sh")
    parser.add_argument("names", nargs="*", help="models (Imp, Monsters/Imp) or folders (Monsters); all by default")
    parser.add_argument("--preview", action="store_true", help="draw each model into build-models/previews")
    parser.add_argument("--clips", action="store_true", help="draw each model's clips there too")
    parser.add_argument("--sheet", type=Path, metavar="PNG", help="draw all the models side by side")
    parser.add_argument("--measures", type=Path, metavar="MD", help="list their sizes, nodes and clips")
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1:])

    for script in sorted(MODELS.glob("*/**/*.py")):
        parts = script.relative_to(MODELS).with_suffix("").parts
        if parts[0] != "kit":
            importlib.import_module(".".join(parts))

    models, written = [], []
    for path in chosen_paths(options.names):
        model = Model(path.split("/")[-1])
        RECIPES[path](model)
        file = MODELS / f"{path}.glb"
        file.parent.mkdir(parents=True, exist_ok=True)
        size = file.write_bytes(gltf.encode(model))
        models.append(model)
        written.append(file)
        shown = sum(triangle.node.is_shown() for triangle in model.triangles)
        joints = sum(node.is_joint for node in model.nodes.values())
        print(f"{path}: {shown} triangles, {joints} joints, {len(model.clips)} clips, {size // 1024} KiB",
              flush=True)
        for sprite, view in model.sprites.items():
            preview.save_png(preview.cutout(model, view), SPRITES / f"{sprite}.png")
        if options.preview:
            preview.save_png(preview.overview(model), PREVIEWS / f"{path}.png")
        if options.clips and model.clips:
            preview.save_png(preview.film(model), PREVIEWS / f"{path}-clips.png")
    if options.sheet:
        preview.save_png(preview.contact_sheet(models), options.sheet)
    if options.measures:
        options.measures.write_text(measures.describe(models))
    if subprocess.run(["node", MODELS / "kit" / "validate.js", *written], check=False).returncode:
        raise SystemExit(1)


main()

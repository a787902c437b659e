"""Describes exported models for those who write templates around them."""

from .shapes import Shape


def figures(vector):
    return "(" + ", ".join(f"{round(value, 1) + 0:g}" for value in vector) + ")"


def _node(model, node):
    text = f"{node.name} {figures(node.rest.translation)}"
    if points := [point for t in model.triangles if t.node is node for point in t.points]:
        low, high = Shape(points).bounds()
        text += f" size {figures(high - low)}"
    return text + (" off" if node.hidden else "")


def _clip(clip):
    return f"{clip.name} {clip.length:g}" + "".join(f" ({name} {time:g})" for name, time in clip.marks.items())


def _section(model):
    shown = [t for t in model.triangles if t.node.is_shown()]
    low, high = Shape([point for t in shown for point in t.points]).bounds()
    lines = [f"{len(shown)} triangles, from {figures(low)} to {figures(high)}", *model.notes]
    if joints := [name for name, node in model.nodes.items() if node.is_joint]:
        lines.append("Joints: " + ", ".join(joints))
    for parent in (None, *model.nodes.values()):
        if children := [node for node in model.nodes.values() if node.parent is parent and not node.is_joint]:
            lines.append(f"Under {parent.name if parent else 'the model'}: " +
                         "; ".join(_node(model, n) for n in children))
    if model.clips:
        lines.append("Clips: " + "; ".join(_clip(clip) for clip in model.clips.values()))
    return f"## {model.name}\n\n" + "".join(f"- {line}\n" for line in lines)


def describe(models):
    heading = (
        "# Measures\n\nWritten by `scripts/export-models.sh --measures`. Nodes are given in the model's space at "
        "rest, times in seconds.\n")
    return "\n".join([heading, *map(_section, models)])

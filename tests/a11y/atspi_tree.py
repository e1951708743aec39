"""Reading a Qt Quick app's accessibility tree over AT-SPI, and driving it as a screen reader user
would: the focus moved through the bus, the keys typed through the X server."""
import ctypes
import ctypes.util
import os
import re
import subprocess
import time

import pyatspi  # python3-pyatspi

ACTIONABLE = {"push button", "toggle button", "check box", "radio button", "text", "password text",
              "combo box", "page tab", "menu item", "list item", "slider", "spin button", "link"}


def icon_names(sources):
    """The Material Icons ligatures the app draws ("menu", "note_add"), as its sources spell them:
    a lower-case literal in a QML line that sets an icon or a glyph text, or in the drawer's table."""
    names = set()
    literal = re.compile(r'"([a-z][a-z0-9]*(?:_[a-z0-9]+)*)"')
    for folder, _, files in os.walk(os.path.join(sources, "src")):
        for f in files:
            if not (f.endswith(".qml") or f == "HomeState.cpp"):
                continue
            with open(os.path.join(folder, f), encoding="utf-8") as text:
                for line in text:
                    if (f.endswith(".cpp") and "tr(\"" in line) or re.search(r"\b(iconName|icon|text)\s*:", line):
                        names.update(literal.findall(line))
    return names


LIGATURES = set()  # icon_names() of the sources, filled in by the walk

# Qt 6.4 reports no name for a field marked as a password edit, whatever Accessible.name says
# (QQuickAccessibleAttached::name() returns nothing while passwordEdit is set), and a TextField
# puts its placeholder in its description. Clearing passwordEdit would lose the role that tells a
# reader not to echo the field, so such a field sits in a group named after its label, and only a
# password field in a named group may go without a name of its own.
NAMELESS_PASSWORD_ROLE = "password text"

failures = []
screens_read = []


class Timeout(Exception):
    pass


def wait_for(what, check, seconds=20):
    """Polls the tree until check() gives something; the bus answers what is shown now."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = check()
        except Exception:  # a node went away while it was read: read again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Timeout(what)
        time.sleep(0.1)


def states(node):
    try:
        return node.getState()
    except Exception:
        return None


def editable(node):
    s = states(node)
    return s is not None and s.contains(pyatspi.STATE_EDITABLE)


def showing(node):
    s = states(node)
    return s is not None and s.contains(pyatspi.STATE_SHOWING)


def nodes(node):
    """Every node that shows, depth first."""
    if node is None or not showing(node):
        return
    yield node
    for i in range(node.childCount):
        yield from nodes(node.getChildAtIndex(i))


def role(node):
    return node.getRoleName()


def name(node):
    return (node.name or "").strip()


def find(root, wanted_role, wanted_name):
    """The first showing node with that role whose name is wanted_name (or matches it, a regex)."""
    for n in nodes(root):
        if role(n) != wanted_role:
            continue
        if isinstance(wanted_name, re.Pattern) and wanted_name.search(name(n)):
            return n
        if name(n) == wanted_name:
            return n
    return None


def find_all(root, wanted_role):
    return [n for n in nodes(root) if role(n) == wanted_role]


# Sibling controls that share a name because they do the same thing, under the name of their parent.
SAME_ACTION = {
    # The ads board's tile and the bottom bar's list button both open the ads board.
    ("Anasayfa", "İlanlar"),
}


def check_screen(screen, root, same_action=lambda node: False):
    """The rules every screen keeps; returns how many controls it read. same_action tells the
    sibling controls that share a name because they do the same thing, beyond SAME_ACTION."""
    seen = 0
    for n in nodes(root):
        r = role(n)
        label = name(n)
        if os.environ.get("KALVENA_A11Y_DUMP"):  # for a person reading a failure: the whole tree
            print(f"  {screen}: {r} '{label}' [{n.description or ''}]")
        parent = n.parent
        where = f"{screen}: {r} '{label}' under {role(parent) if parent else '-'} '{name(parent) if parent else ''}'"
        if r == "dialog" and not label:
            failures.append(f"{where}: a dialog without its title as name")
        if r in ("image", "icon") and not label:
            failures.append(f"{where}: an unnamed picture in the tree (decorative ones are left out)")
        if label in LIGATURES and r not in ("text", "password text"):
            failures.append(f"{where}: named after its icon font ligature")
        if r not in ACTIONABLE:
            continue
        if r == "text" and parent is not None and role(parent) == "combo box" and not editable(parent):
            continue  # a fixed combo box's display of its entry, read as the combo box's value
        seen += 1
        if not label:
            if not (r == NAMELESS_PASSWORD_ROLE and parent is not None and name(parent)):
                failures.append(f"{where}: no name")
            continue
        if parent is None or (name(parent), label) in SAME_ACTION or same_action(n):
            continue
        twins = 0
        for i in range(parent.childCount):
            s = parent.getChildAtIndex(i)
            if s is not None and showing(s) and role(s) == r and name(s) == label:
                twins += 1
        if twins > 1:
            failures.append(f"{where}: {twins} sibling controls share this name")
    if seen == 0:
        failures.append(f"{screen}: no controls found")
    screens_read.append(f"{screen} ({seen})")
    return seen


class App:
    """The running app, its window and its accessible tree."""

    def __init__(self, process):
        self.process = process
        self.root = wait_for("the app on the accessibility bus", self._on_bus, 30)
        self.window = wait_for("the app's X window", self._x_window, 30)

    def _on_bus(self):
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            a = desk.getChildAtIndex(i)
            if a is not None and a.get_process_id() == self.process.pid:
                return a
        return None

    def _x_window(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def focus_window(self):
        # No window manager runs on the test's display: the window takes the keyboard itself.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True, timeout=10)

    def resize(self, width, height):
        subprocess.run(["xdotool", "windowsize", "--sync", self.window, str(width), str(height)],
                       check=True, timeout=10)
        self.focus_window()

    def wait(self, what, wanted_role, wanted_name, seconds=20):
        return wait_for(what, lambda: find(self.root, wanted_role, wanted_name), seconds)

    def gone(self, what, wanted_role, wanted_name, seconds=20):
        wait_for(what + " to close", lambda: find(self.root, wanted_role, wanted_name) is None, seconds)

    def keys(self, *combo):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *combo], check=True, timeout=10)

    def focus(self, node):
        """Moves the keyboard focus to a control as a screen reader does, and waits until it holds it."""
        component = node.queryComponent()

        def focused():
            s = states(node)
            if s is not None and s.contains(pyatspi.STATE_FOCUSED):
                return True
            component.grabFocus()
            return False
        wait_for(f"the focus on '{name(node)}'", focused, 10)

    def wait_focus_inside(self, dialog):
        """Waits until the dialog (or a control in it) holds the keyboard, as it does once it has opened."""
        def inside():
            return [n for n in nodes(dialog) if states(n).contains(pyatspi.STATE_FOCUSED)]
        wait_for(f"the keyboard inside '{name(dialog)}'", inside, 10)

    def wait_focused(self, node, what):
        """Waits until the control holds the keyboard again: a closing dialog hands the focus back to
        the control that opened it only at the end of its closing transition."""
        wait_for(what, lambda: states(node).contains(pyatspi.STATE_FOCUSED), 10)

    def press(self, node, key="space"):
        self.focus(node)
        self.keys(key)

    def type_into(self, field, text):
        """Types into a field and waits until it holds the text (the typing goes through the X server)."""
        self.focus(field)
        self.keys("ctrl+a", "BackSpace")
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True, timeout=30)
        wait_for(f"'{text}' typed", lambda: field.queryText().characterCount == len(text), 10)

    def back(self):
        self.keys("Escape")



def hold_display():
    """Keeps a connection to the X server for the whole run. Xvfb resets itself whenever its last
    client leaves, and a client that connects during the reset is turned away: the accessibility
    bus's helpers come and go before the app starts."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("FAIL: cannot open the X display " + os.environ["DISPLAY"])
    return display

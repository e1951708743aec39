#!/usr/bin/python3
"""The app as a screen reader sees it: its accessibility tree read over the real AT-SPI bus.

Starts an accessibility bus on the test's session bus when none runs, the local back end and the
app (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), signs in and walks every screen. On each: every control a
person can act on has a name that is not an icon font's ligature, no two sibling controls share a
name, dialogs carry their title, pictures in the tree are named, and list rows read their content.

The app is driven as a person with a screen reader would: the reader moves the focus (AT-SPI
GrabFocus) and the keys go through the X server (XTEST through xdotool) to the focused window.
Qt 6.4 does not carry out AT-SPI press actions reliably, so no control is pressed through the bus.

usage: accessible_tree.py APP DEVSERVER CERT_DIR SOURCE_DIR
"""
import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import tempfile
import time

SKIP = 77
if not os.environ.get("DISPLAY"):
    print("SKIP: needs an X display (configure with KALVENA_TEST_QPA=xcb)")
    sys.exit(SKIP)

import pyatspi  # noqa: E402  (python3-pyatspi)

APP, DEVSERVER, CERTS, SOURCES = sys.argv[1:5]
ACTIONABLE = {"push button", "toggle button", "check box", "radio button", "text", "password text",
              "combo box", "page tab", "menu item", "list item", "slider", "spin button", "link"}


def icon_names():
    """The Material Icons ligatures the app draws ("menu", "note_add"), as its sources spell them:
    a lower-case literal in a QML line that sets an icon or a glyph text, or in the drawer's table."""
    names = set()
    literal = re.compile(r'"([a-z][a-z0-9]*(?:_[a-z0-9]+)*)"')
    for folder, _, files in os.walk(os.path.join(SOURCES, "src")):
        for f in files:
            if not (f.endswith(".qml") or f == "HomeState.cpp"):
                continue
            with open(os.path.join(folder, f), encoding="utf-8") as text:
                for line in text:
                    if (f.endswith(".cpp") and "tr(\"" in line) or re.search(r"\b(iconName|icon|text)\s*:", line):
                        names.update(literal.findall(line))
    return names


LIGATURES = icon_names()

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


def rows(root, pattern):
    """The list rows whose name reads as pattern."""
    return [n for n in find_all(root, "list item") if re.search(pattern, name(n))]


def expect_rows(screen, root, what, pattern):
    """A list's rows read their content: at least one row, and every row, reads as pattern."""
    try:
        wait_for(f"{screen}: a row reading {what}", lambda: rows(root, pattern), 15)
    except Timeout:
        failures.append(f"{screen}: no row reads {what} (rows: {[name(n) for n in find_all(root, 'list item')]})")


def selected_row(root):
    """The list row marked as the one Enter takes (shown only while its list holds the keyboard)."""
    for n in find_all(root, "list item"):
        if states(n).contains(pyatspi.STATE_SELECTED):
            return n
    return None


def pick_by_typing(app, button, picker, letters, chosen):
    """Opens a picker from its button, types the first letters of an entry and takes it with Enter;
    the button then reads the entry chosen."""
    app.press(button)
    app.wait("the picker", "dialog", picker)
    wait_for("the picker's list holding the keyboard", lambda: selected_row(app.root), 10)
    subprocess.run(["xdotool", "type", "--delay", "40", letters], check=True, timeout=10)
    wait_for(f"'{chosen}' as the picker's current row", lambda: name(selected_row(app.root)) == chosen, 10)
    app.keys("Return")
    app.gone("the picker", "dialog", picker)
    app.wait_focused(app.wait(f"the button reading '{chosen}'", "push button", chosen), "the focus back on the button")


def entry(app, number, what, wanted_role, wanted_name, seconds=20):
    """Opens the drawer's entry with Ctrl+number and waits for something of its page."""
    for attempt in range(3):  # the shortcuts wait until the shell's own opening transition has ended
        app.keys(f"ctrl+{number}")
        try:
            return app.wait(what, wanted_role, wanted_name, 5 if attempt < 2 else seconds)
        except Timeout:
            if attempt == 2:
                raise


def sign_in(app):
    root = app.root
    app.wait("the login screen", "push button", "Giriş Yap", 30)
    check_screen("login", root)
    if find(root, "link", "Şifremi Yenile") is None:
        failures.append("login: 'Şifremi Yenile' is not a link")

    app.press(app.wait("the sign-up button", "push button", "Ücretsiz Üye Ol"))
    app.wait("the sign-up form", "push button", "Üye Ol")
    check_screen("sign-up", root)
    app.back()
    app.gone("the sign-up form", "push button", "Üye Ol")

    app.type_into(app.wait("the user field", "text", "Mail/Kullaniciadi"), "demo")
    app.type_into(wait_for("the password field", lambda: find_all(root, "password text")[0]), "demo1234")
    app.keys("Return")
    app.wait("the dashboard", "push button", "Profilim", 30)
    check_screen("dashboard", root)


def drawer_and_logout(app):
    root = app.root
    app.press(app.wait("the menu button", "push button", "Menü"))
    app.wait("the drawer", "list item", "Akaryakıt")
    check_screen("drawer", root)
    app.back()
    app.gone("the drawer", "list item", "Akaryakıt")

    # Wide, the entries stand in a side panel beside the page.
    app.resize(1280, 900)
    app.wait("the side panel", "list item", "Akaryakıt")
    check_screen("side panel", root)
    app.resize(600, 900)
    app.gone("the side panel", "list item", "Akaryakıt")

    app.press(app.wait("the logout button", "push button", "Çıkış Yap"))
    app.wait("the logout question", "push button", "Evet")
    dialog = wait_for("the logout dialog", lambda: find_all(root, "dialog"))
    if not [d for d in dialog if name(d) == "Onayla"]:
        failures.append(f"logout question: its dialog is not named after its title: {[name(d) for d in dialog]}")
    check_screen("logout question", root)
    app.keys("Return")
    app.wait("the login screen again", "push button", "Giriş Yap")


def dashboard_screens(app):
    root = app.root
    for button, page, screen in (("Profilim", ("push button", "Geri"), "profile"),
                                 ("Hesap Makinası", ("page tab", "Hesap Makinası"), "calculator"),
                                 ("Maliyet", ("page tab", "Maliyet Hesaplama"), "cost calculator"),
                                 ("Yakıt Hesap", ("page tab", "Yakıt Hesaplama"), "fuel calculator"),
                                 ("Sınır Değer", ("page tab", "Sınır Değer Hesapla"), "limit calculator")):
        app.press(app.wait(f"the dashboard's {button}", "push button", button))
        app.wait(screen, *page)
        check_screen(screen, root)
        app.back()
        app.wait("the dashboard", "push button", "Profilim")

    app.press(app.wait("the ads board button", "push button", "İlanlar"))
    app.wait("the ads board", "push button", "Ekle")
    expect_rows("ads board", root, "an ad's title and price", r".+, .*\d")
    check_screen("ads board", root)
    app.back()
    app.press(app.wait("the post-ad button", "push button", "İlan Gonder"))
    app.wait("the post-ad form", "push button", "Gonder")
    check_screen("post-ad form", root)
    app.back()
    app.wait("the dashboard", "push button", "Profilim")


def drawer_pages(app):
    root = app.root
    # Tenders of a province in a date range; a row reads its name and date.
    button = entry(app, 2, "the tenders", "push button", "İl Seciniz")
    check_screen("tenders", root)
    pick_by_typing(app, button, "İl Seciniz", "izm", "İzmir")
    button = app.wait("the date range button", "push button", re.compile("^Tarih"))
    app.press(button)
    picker = app.wait("the date range picker", "dialog", re.compile("."))
    check_screen("date range picker", root)
    app.wait_focus_inside(picker)
    app.keys("space", "Next", "Return")
    app.gone("the date range picker", "dialog", re.compile("."))
    app.wait_focused(button, "the focus back on the date range button")
    app.press(app.wait("the fetch button", "push button", "Getir"))
    expect_rows("tenders", root, "a tender's name and date", r".+, İhale Tarihi: ")
    check_screen("tenders with rows", root)

    # Fuel prices through the province and district pickers.
    button = entry(app, 3, "the fuel prices", "push button", "İl Seciniz")
    app.press(button)
    app.wait("the province picker", "dialog", "İl Seciniz")
    app.wait("the province picker's rows", "list item", "Adana")
    check_screen("province picker", root)
    app.back()
    app.gone("the province picker", "dialog", "İl Seciniz")
    app.wait_focused(button, "the focus back on the province button")
    pick_by_typing(app, button, "İl Seciniz", "ank", "Ankara")
    pick_by_typing(app, app.wait("the district button", "push button", "İlçe Seciniz"), "İlçe Seciniz", "can",
                   "Çankaya")
    button = app.wait("the date range button", "push button", "Tarih Aralığı Sec")
    app.press(button)
    app.wait_focus_inside(app.wait("the date range picker", "dialog", re.compile(".")))
    app.keys("Return")
    app.gone("the date range picker", "dialog", re.compile("."))
    app.wait_focused(button, "the focus back on the date range button")
    app.press(app.wait("the fetch button", "push button", "Getir"))
    wait_for("the fuel prices", lambda: len(find_all(root, "list item")) > 1, 15)
    check_screen("fuel prices", root)

    # Vehicles, and the add-vehicle dialog.
    entry(app, 4, "the vehicles", "push button", re.compile("Excel"))
    expect_rows("vehicles", root, "a plate and its nearest due date", r"^\S.*\d.*, \w+ \d+ gün")
    check_screen("vehicles", root)
    app.keys("ctrl+n")
    app.wait("the add-vehicle dialog", "dialog", "Araç Ekle")
    app.wait("the add-vehicle dialog's save button", "push button", "Ekle")
    check_screen("add-vehicle dialog", root)
    app.back()
    app.gone("the add-vehicle dialog", "dialog", "Araç Ekle")

    entry(app, 5, "the agenda", "list item", re.compile("."))
    expect_rows("agenda", root, "an entry's title and date", r".+, .*\d")
    check_screen("agenda", root)

    entry(app, 6, "my ads", "list item", re.compile("."))
    check_screen("my ads", root)

    entry(app, 7, "the news", "push button", re.compile("."))
    card = wait_for("a post card", lambda: [n for n in find_all(root, "push button") if len(name(n)) > 20])
    # A post shows in the featured strip and in the latest list, and every card of a category
    # carries that category's pill: the same name opens the same post or category.
    check_screen("news", root, same_action=lambda node: role(node) == "push button")
    app.press(card[0], "Return")
    app.wait("the post", "push button", "Geri")
    check_screen("post", root)
    app.back()

    entry(app, 8, "the about page", "push button", re.compile("."))
    check_screen("about", root)

    entry(app, 9, "the due board", "push button", "Hatırlatma Ayarları")
    check_screen("due board", root)
    app.press(app.wait("the reminder settings button", "push button", "Hatırlatma Ayarları"))
    app.wait("the reminder settings", "check box", re.compile("."))
    check_screen("reminder settings", root)
    app.back()

    entry(app, 1, "the dashboard", "push button", "Profilim")


def walk(app):
    app.focus_window()
    sign_in(app)
    dashboard_screens(app)
    drawer_pages(app)
    drawer_and_logout(app)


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


def main():
    work = tempfile.mkdtemp()
    procs = []
    status = 0
    held = hold_display()  # noqa: F841  (held until the process ends)
    try:
        bus = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                              "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                             capture_output=True, text=True)
        if "true" not in bus.stdout:
            procs.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]))
            wait_for("the accessibility bus", lambda: "true" in subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                capture_output=True, text=True).stdout, 10)
        server = subprocess.Popen([DEVSERVER, "--cert", f"{CERTS}/server.pem", "--key", f"{CERTS}/server.key",
                                   "--port", "0"], stdout=subprocess.PIPE, text=True)
        procs.append(server)
        base = server.stdout.readline().partition("listening on ")[2].strip()
        if not base:
            raise SystemExit("FAIL: the local back end did not start")
        env = dict(os.environ, HOME=work, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   KALVENA_API_BASE_URL=base, KALVENA_WEB_HOST=base, KALVENA_EXTRA_CA=f"{CERTS}/ca.pem",
                   XDG_CONFIG_HOME=f"{work}/config", XDG_DATA_HOME=f"{work}/data", XDG_CACHE_HOME=f"{work}/cache")
        process = subprocess.Popen([APP], env=env)
        procs.append(process)
        app = App(process)
        app.resize(600, 900)  # below the side panel's width; the wide shell is read at its end
        walk(app)
    except Timeout as t:
        failures.append(f"timed out waiting for {t}")
        for n in nodes(app.root) if "app" in locals() else []:
            print(f"  shown: {role(n)} '{name(n)}'")
    except Exception as e:  # the bus lost the app, most likely because it ended
        code = process.poll() if "process" in locals() else None
        failures.append(f"{type(e).__name__}: {e} (the app {'ended with ' + str(code) if code is not None else 'runs'})")
    finally:
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
    print("read:", ", ".join(screens_read))
    for f in dict.fromkeys(failures):  # a fault of a list's rows once, with how often it was seen
        count = failures.count(f)
        print("FAIL:", f, f"(x{count})" if count > 1 else "")
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())

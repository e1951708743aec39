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
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # the helper module sits in the source tree
SKIP = 77
if not os.environ.get("DISPLAY"):
    print("SKIP: needs an X display (configure with KALVENA_TEST_QPA=xcb)")
    sys.exit(SKIP)

from atspi_tree import (App, Timeout, check_screen, failures, find, find_all, hold_display, name,  # noqa: E402
                        nodes, role, screens_read, states, wait_for)
import atspi_tree  # noqa: E402
import pyatspi  # noqa: E402  (python3-pyatspi)

APP, DEVSERVER, CERTS, SOURCES = sys.argv[1:5]


def rows(root, pattern):
    """The list rows whose name reads as pattern."""
    return [n for n in find_all(root, "list item") if re.search(pattern, name(n))]


def expect_rows(screen, root, what, pattern):
    """A list's rows read their content: at least one row, and every row, reads as pattern."""
    try:
        wait_for(f"{screen}: a row reading {what}", lambda: rows(root, pattern), 15)
    except Timeout:
        failures.append(f"{screen}: no row reads {what} (rows: {[name(n) for n in find_all(root, 'list item')]})")
        return
    for n in find_all(root, "list item"):
        if not re.search(pattern, name(n)):
            failures.append(f"{screen}: a row reads '{name(n)}', not {what}")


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


def look_in(app, screen, opens, wanted_role, wanted_name):
    """Opens a screen or dialog over the current one, checks it and goes back with Esc."""
    opens()
    app.wait(screen, wanted_role, wanted_name)
    check_screen(screen, app.root)
    app.back()
    app.gone(screen, wanted_role, wanted_name)


def sign_in(app):
    root = app.root
    shown = wait_for("the login screen", lambda: find(root, "push button", "Giriş Yap")
                     or find(root, "push button", "Çıkış Yap"), 30)
    if name(shown) == "Çıkış Yap":  # a walk that failed half way left its user signed in
        app.press(shown)
        app.wait("the logout question", "push button", "Evet")
        app.keys("Return")
        app.wait("the login screen", "push button", "Giriş Yap")
    check_screen("login", root)
    if find(root, "link", "Şifremi Yenile") is None:
        failures.append("login: 'Şifremi Yenile' is not a link")

    look_in(app, "sign-up", lambda: app.press(app.wait("the sign-up button", "push button", "Ücretsiz Üye Ol")),
            "push button", "Üye Ol")

    app.type_into(app.wait("the user field", "text", "Mail/Kullaniciadi"), "demo")
    app.type_into(wait_for("the password field", lambda: find_all(root, "password text")[0]), "demo1234")
    app.keys("Return")
    app.wait("the dashboard", "push button", "Profilim", 30)
    check_screen("dashboard", root)

    look_in(app, "shortcut sheet", lambda: app.keys("F1"), "dialog", "Klavye Kısayolları")


def drawer_and_logout(app):
    root = app.root
    look_in(app, "drawer", lambda: app.press(app.wait("the menu button", "push button", "Menü")),
            "list item", "Akaryakıt")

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
    # An ad without a price shows "Veri Yok" in its place, and reads it too.
    expect_rows("ads board", root, "an ad's title and price", r".+, (.*\d|Veri Yok$)")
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


def main():
    work = tempfile.mkdtemp()
    procs = []
    status = 0
    held = hold_display()  # noqa: F841  (held until the process ends)
    atspi_tree.LIGATURES.update(atspi_tree.icon_names(SOURCES))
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

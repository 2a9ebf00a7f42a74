"""A client of the desktop's accessibility bus, as a screen reader or an
automation tool is one: it finds the script's application by its process id,
reads its widgets and works them through the bus, and writes what it saw as
"key<TAB>value" lines for the script to check.
    a11y_client.py SCENARIO PID OUT
Scenarios: todo (the to-do example), widgets (a11y_widgets.lua), requester
(a11y_requester.lua), later (a11y_later.lua), bookmarks (the PDF viewer with
a file open), html (a11y_html.lua)."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

scenario, pid, out_path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
seen = []


def put(key, value):
    seen.append(f"{key}\t{value}")


def pump(seconds=0.0):
    """Lets the bus's events in (listeners run here) for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait(check, what, seconds=10.0):
    """The check's answer once it is true; fails after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        answer = check()
        if answer:
            return answer
        time.sleep(0.05)
    raise SystemExit(f"a11y_client: timed out waiting for {what}")


def fresh(accessible):
    """The accessible with what the client library cached of it dropped."""
    accessible.clear_cache()
    return accessible


def application():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait(find, "the application on the bus")


def walk(accessible, depth=0):
    yield accessible
    if depth > 30:
        return
    for child in fresh(accessible):
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name=None):
    for a in walk(root):
        if a.getRoleName() == role and (name is None or a.name == name):
            return a
    return None


def states(accessible):
    return sorted(pyatspi.stateToString(s) for s in fresh(accessible).getState().getStates())


def text(accessible):
    t = accessible.queryText()
    return t.getText(0, -1)


def act(accessible, name):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise SystemExit(f"a11y_client: {accessible.name!r} has no action {name!r}")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def todo():
    app = application()
    frame = wait(lambda: find(app, "frame"), "the frame")
    put("frame", frame.name)
    entry = find(frame, "entry")
    put("entry", f"{entry.name}|{text(entry)}")
    put("buttons", ",".join(b.name for b in walk(frame) if b.getRoleName() == "push button"))
    put("list", find(frame, "text").getRoleName())
    put("menu items", ",".join(m.name for m in walk(frame) if m.getRoleName() == "menu item"))
    # Focus: the keyboard moves it, the bus tells it.
    focus = []

    def focused(event):
        if event.detail1:
            focus.append(f"{event.source.getRoleName()}:{event.source.name}")
    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    xdotool("search", "--sync", "--name", "^To-do$", "windowactivate", "--sync")
    wait(lambda: "focused" in states(entry), "the task field's focus")
    pump(0.3)
    focus.clear()
    xdotool("key", "Tab")
    wait(lambda: len(focus) >= 1, "a focus event after Tab")
    xdotool("key", "Tab")
    wait(lambda: len(focus) >= 2, "a focus event after the second Tab")
    put("focus", ",".join(focus))
    pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")
    # Typing through EditableText, then Add through its action.
    entry.queryEditableText().insertText(0, "Buy milk", len("Buy milk"))
    put("typed", wait(lambda: text(entry) == "Buy milk" and text(entry), "the typed text"))
    add = find(frame, "push button", "Add")
    box = add.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    put("add box", f"{box.x},{box.y},{box.width},{box.height}")
    outer, inner = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS), add.queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    put("add inside", outer.x <= inner.x and inner.x + inner.width <= outer.x + outer.width and
        outer.y <= inner.y and inner.y + inner.height <= outer.y + outer.height)
    act(add, "click")
    status = wait(lambda: find(frame, "label", "1 task(s)"), "the status after Add")
    put("status", status.name)
    put("tasks", text(find(frame, "text")))
    put("entry after", text(entry))
    act(find(frame, "menu item", "Quit"), "click")


def widgets():
    app = application()
    frame = wait(lambda: find(app, "frame", "Widgets"), "the frame")
    act(find(frame, "menu item", "Say hello"), "click")
    put("greeting", wait(lambda: find(frame, "label", "Hello"), "the greeting").name)
    check = find(frame, "check box")
    put("check", f"{check.name}|{'checked' in states(check)}")
    put("check actions", ",".join(check.queryAction().getName(i) for i in range(check.queryAction().nActions)))
    act(check, "toggle")
    put("checked", wait(lambda: "checked" in states(check), "the check mark ticked"))
    slider = find(frame, "slider")
    value = slider.queryValue()
    put("slider", f"{slider.name}|{value.minimumValue:g}|{value.maximumValue:g}|{value.currentValue:g}")
    value.currentValue = 7
    put("slid", wait(lambda: fresh(slider).queryValue().currentValue == 7 and "7", "the slider at 7"))
    tabs = find(frame, "page tab list")
    put("tabs", ",".join(f"{t.name}:{'selected' in states(t)}" for t in fresh(tabs)))
    tabs.querySelection().selectChild(1)
    wait(lambda: "selected" in states(tabs[1]), "the second page on show")
    put("page", ",".join(f"{t.name}:{'selected' in states(t)}" for t in fresh(tabs)))
    editor = find(frame, "text")
    put("editor", f"{editor.name}|{text(editor).replace(chr(10), '|')}")
    # Edited through EditableText: typed at a place, then a range deleted, each told as text and caret events.
    told = set()

    def edited(event):
        if event.source is not None and event.source.getRoleName() == "text":
            told.add(event.type.split(":", 1)[1])
    pyatspi.Registry.registerEventListener(edited, "object:text-changed", "object:text-caret-moved")
    editor.queryEditableText().insertText(5, " new", 4)
    wait(lambda: text(fresh(editor)).startswith("First new line"), "the typed text")
    editor.queryEditableText().deleteText(0, 6)
    put("edited", wait(lambda: text(fresh(editor)).startswith("new") and text(editor).replace(chr(10), "|"),
                       "the deleted range"))
    wait(lambda: {"text-changed:delete", "text-changed:insert", "text-caret-moved"} <= told, "the editor's events")
    put("edit events", ",".join(sorted(told)))
    pyatspi.Registry.deregisterEventListener(edited, "object:text-changed", "object:text-caret-moved")
    # Changes that leave the cursor where it is: the script's Set of the text, then Delete at the cursor.
    changes = []

    def changed(event):
        if event.source is not None and event.source.getRoleName() == "text":
            changes.append(f"{event.type.split(':')[-1]} {event.detail1} {event.detail2}")
    pyatspi.Registry.registerEventListener(changed, "object:text-changed")
    act(find(frame, "push button", "Retext"), "press")
    put("set told", wait(lambda: changes and changes[0], "the script's change told"))
    changes.clear()
    # A click at the start of the first line puts the cursor before its first character.
    box = editor.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("search", "--sync", "--name", "^Widgets$", "windowactivate", "--sync")
    xdotool("mousemove", str(box.x + 4), str(box.y + 4), "mousemove", "--sync", str(box.x + 3), str(box.y + 3),
            "click", "1")
    pump(0.3)
    xdotool("key", "Delete")
    told_delete = wait(lambda: changes and changes[0], "Delete told")
    put("delete told", told_delete + "|" + text(fresh(editor)).replace(chr(10), "|"))
    pyatspi.Registry.deregisterEventListener(changed, "object:text-changed")
    # A dialog made modal over the window: its role and state, and its button pressed through the bus.
    ask = find(frame, "push button", "Ask")
    put("button actions", ",".join(ask.queryAction().getName(i) for i in range(ask.queryAction().nActions)))
    act(ask, "press")
    dialog = wait(lambda: find(app, "dialog", "Ask"), "the dialog")
    put("dialog", f"{dialog.getRoleName()}|{'modal' in states(dialog)}")
    act(find(dialog, "push button", "Yes"), "click")
    wait(lambda: find(frame, "label", "Answered 7"), "the answer")
    put("answered", "yes")
    # A child added by the script is told as one.
    added = []

    def child_added(event):
        if event.type.endswith(":add") and event.any_data is not None:
            added.append(f"{event.any_data.getRoleName()}:{event.any_data.name}:{event.detail1}")
    pyatspi.Registry.registerEventListener(child_added, "object:children-changed")
    act(find(frame, "push button", "More"), "click")
    put("added", wait(lambda: added and added[0], "the new child told"))
    pyatspi.Registry.deregisterEventListener(child_added, "object:children-changed")
    # The menu bar's and a menu's selection: the menu on show and the item lit in it.
    chosen = set()

    def selection_changed(event):
        if event.source is not None:
            chosen.add(event.source.getRoleName())
    pyatspi.Registry.registerEventListener(selection_changed, "object:selection-changed")
    bar, menu = find(frame, "menu bar"), find(frame, "menu", "Greet")
    put("menu before", f"{bar.querySelection().nSelectedChildren}|{menu.querySelection().nSelectedChildren}")
    bar.querySelection().selectChild(0)
    shown = wait(lambda: bar.querySelection().nSelectedChildren and bar.querySelection().getSelectedChild(0).name,
                 "the menu on show")
    menu.querySelection().selectChild(1)
    lit = wait(lambda: menu.querySelection().nSelectedChildren and menu.querySelection().getSelectedChild(0).name,
               "the item lit")
    put("menu selection", f"{shown}|{lit}")
    wait(lambda: {"menu bar", "menu"} <= chosen, "the menus' selection events")
    put("menu events", ",".join(sorted(chosen & {"menu bar", "menu"})))
    pyatspi.Registry.deregisterEventListener(selection_changed, "object:selection-changed")
    act(find(frame, "menu item", "Quit"), "click")


def requester():
    app = application()
    dialog = wait(lambda: find(app, "alert"), "the requester")
    put("dialog", f"{dialog.name}|{'modal' in states(dialog)}|{dialog.getIndexInParent()}")
    put("body", find(dialog, "label").name)
    buttons = [b for b in walk(dialog) if b.getRoleName() == "push button"]
    put("buttons", ",".join(f"{b.name}:{'focused' in states(b)}" for b in buttons))
    put("button actions", ",".join(buttons[1].queryAction().getName(i) for i in range(buttons[1].queryAction().nActions)))
    outer, inner = (a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for a in (dialog, buttons[1]))
    put("button inside", inner.width > 0 and outer.x <= inner.x and inner.x + inner.width <= outer.x + outer.width and
        outer.y <= inner.y and inner.y + inner.height <= outer.y + outer.height)
    act(buttons[1], "press")
    wait(lambda: find(app, "alert") is None, "the requester gone")
    put("gone", "defunct" in states(dialog))
    subprocess.run(["wmctrl", "-c", "Editor"], check=True)


def later():
    present = any(a is not None and a.get_process_id() == pid for a in pyatspi.Registry.getDesktop(0))
    put("before", "present" if present else "absent")
    # Turned on as a screen reader's start turns it on, with the window already up.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    app = application()
    frame = wait(lambda: find(app, "frame"), "the frame")
    put("frame", f"{frame.name}|{find(frame, 'label').name}")
    subprocess.run(["wmctrl", "-c", "Later"], check=True)


def bookmarks():
    app = application()
    frame = wait(lambda: find(app, "frame"), "the frame")
    tree = wait(lambda: find(frame, "tree"), "the bookmark tree")
    rows = wait(lambda: fresh(tree).childCount, "the bookmark rows")
    items = []
    for i in range(rows):
        row = tree.getChildAtIndex(i)
        level = dict(a.split(":", 1) for a in row.getAttributes()).get("level", "?")
        expandable = "expandable" in states(row)
        items.append(f"{row.getRoleName()}:{level}:{row.name}:{'folder' if expandable else 'leaf'}")
    put("tree", tree.getRoleName())
    put("rows", ";".join(items))
    table = tree.queryTable()
    put("table", f"{table.nRows}x{table.nColumns}")
    tree.querySelection().selectChild(rows - 1)
    last = tree.getChildAtIndex(rows - 1)
    put("selected", wait(lambda: "selected" in states(last) and last.name, "the last bookmark selected"))
    subprocess.run(["wmctrl", "-c", "PDF"], check=True)


def html():
    app = application()
    frame = wait(lambda: find(app, "frame"), "the frame")
    page = wait(lambda: find(frame, "document web"), "the page")
    put("text", text(page).replace("\n", "|"))
    items = [page.getChildAtIndex(i) for i in range(fresh(page).childCount)]

    def said(item):
        level = dict(a.split(":", 1) for a in item.getAttributes()).get("level")
        return f"{item.getRoleName()}:{item.name}" + (f":{level}" if level else "")
    put("items", ",".join(said(item) for item in items))
    second = find(page, "link", "Second page")
    action = second.queryAction()
    put("actions", ",".join(action.getName(i) for i in range(action.nActions)))
    put("heading actions", find(page, "heading").queryAction().nActions)
    put("parent", f"{second.parent.getRoleName()}:{second.getIndexInParent()}")
    act(second, "jump")
    # The next page's own links; the first page's ones are gone with it.
    wait(lambda: "Back" in text(fresh(page)), "the second page's text")
    put("next links", ",".join(fresh(page).getChildAtIndex(i).name for i in range(fresh(page).childCount)))
    put("old link", ",".join(states(second)))


try:
    {"todo": todo, "widgets": widgets, "requester": requester, "later": later,
     "bookmarks": bookmarks, "html": html}[scenario]()
    put("done", "yes")
finally:
    # Written whole, under its name at the end: the script waits for the name.
    with open(out_path + ".part", "w") as f:
        f.write("\n".join(seen) + "\n")
    os.rename(out_path + ".part", out_path)

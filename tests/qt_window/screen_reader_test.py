#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The running editor as a screen reader meets it, over the accessibility bus.

Walks the window's tree and checks the role, name and description of every
control as the editor starts; then loads TABLE through the File menu and its
dialog, chooses 'banshee' by typing, clicks its pair 14,14 and checks them
again, the swatches and the status texts having changed with the session (and
the swatches having told a listening reader so); and
types a number that does not read and checks the error report; last opens
the palette, checks its window, table and rows, reaches its recolour button
by Tab, opens a row's menu by Shift+F10 and chooses a vehicle in it, and
reads the button disabled on a search that keeps no colour; and, on
a table the game reads otherwise, the findings, checks them in the same way.
The pointer and the keys go through the X server (xdotool), where the
controls' places on the screen come from the tree.

Usage: screen_reader_test.py TABLE
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Tintwright by Quillon"
# How long the editor may take to reach a state the test waits for, and to
# answer one question over the bus. The bus library gives up on a question
# after 0.8 s unless told otherwise, and a child it gave up on reads as no
# child at all: on a loaded machine the window then seemed to vanish.
WAIT_SECONDS = 30
ANSWER_MILLISECONDS = 20_000


def fail(message):
    print(f"FAILED: {message}")
    sys.exit(1)


def descendants(node):
    yield node
    for child in node:
        if child is not None:
            yield from descendants(child)


def wait_for(what, find, seconds=WAIT_SECONDS):
    """What find() returns once it is not None. The tree is read afresh each
    time; a node that went while it was read (a menu closing, a dialog
    opening) means the state has not come yet, and is said if it never does."""
    deadline = time.monotonic() + seconds
    unreadable = ""
    while time.monotonic() < deadline:
        # The events the editor sent meanwhile reach their listeners here.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = find()
        except GLib.Error as error:
            unreadable = f" (the tree last could not be read: {error.message})"
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"{what} never came{unreadable}")


def expect(what, problem_of, seconds=WAIT_SECONDS):
    """Fails at once with what problem_of() finds wrong (None when nothing
    is). A tree that changed while it was read is read again."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            problem = problem_of()
            break
        except GLib.Error as error:
            if time.monotonic() >= deadline:
                problem = f"the tree could not be read: {error.message}"
                break
        time.sleep(0.2)
    if problem is not None:
        fail(f"{what}: {problem}")


def editor():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tintwright":
            app.clearCache()  # names and descriptions as they are now
            return app
    return None


def find(root, role=None, name=None, showing=True, where=None):
    """The first node under root (root included) of that role and name, on
    the screen, of which where() holds; None also when there is no root."""
    if root is None:
        return None
    for node in descendants(root):
        if role is not None and node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if where is not None and not where(node):
            continue
        return node
    return None


def window():
    return find(editor(), "frame", TITLE)


def window_where(holds):
    """The editor's window, once holds(window) is true of it."""
    frame = window()
    return frame if frame is not None and holds(frame) else None


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)


def click_to_type(what, node):
    """Clicks into a text field or box and waits for it to have the keys."""
    click(node)

    def has_keys():
        node.clearCache()  # its state as it is now
        return find(node, where=focused)

    wait_for(f"the keyboard in {what}", has_keys)


def keys(*arguments):
    """Keys through the X server, which hands them to the editor in order."""
    subprocess.run(["xdotool", *arguments], check=True)


HINTS = {
    "vehicles": "Выберите машину, цвет которой хотите редактировать.",
    "list": "Это таблица с комбинациями автомобильных цветов. Щелкните комбинацию, чтобы видеть "
            "цвета.",
    "first": "Это цвет, ID номер которого вы вписали в окошко ниже.",
    "second": "Это второй цвет, ID номер которого вы вписали во второе окошко, рядом с первым..",
    "new": "Просмотр цвета, получившегося из указанных вами номеров.",
}
NOT_SHOWN = " Цвет ещё не показан."
PAIR_14 = " Показан цвет номер 14: красный 32, зелёный 30, синий 105."
HINT_LINE = "Чтобы начать загрузите ваш файл \"carcols.dat\" (он находится в папке с игрой в " \
            "каталоге data)."


def controls(loaded):
    """(role, name, description) of every control a reader reaches by Tab,
    the swatches and the status texts; None where the text is checked apart."""
    return [
        ("combo box", "banshee" if loaded else "Выберите машину:", HINTS["vehicles"]),
        ("table", "Список цветовых комбинаций", HINTS["list"]),
        ("image", "Цвет 1", HINTS["first"] + (PAIR_14 if loaded else NOT_SHOWN)),
        ("image", "Цвет 2", HINTS["second"] + (PAIR_14 if loaded else NOT_SHOWN)),
        ("text", "Номер первого цвета", "Это первое окошко. Впишите  ID номер первого цвета."),
        ("text", "Номер второго цвета", "Это второе окошко. Впишите  ID номер второго цвета."),
        ("push button", "Удалить комбинацию",
         "Эта кнопка удаляет цветовую комбинацию, выбранную вами."),
        ("push button", "Добавить комбинацию",
         "Эта кнопка добавляет комбинацию из двух цветов в список цветовых комбинаций для "
         "выбранного автомобиля."),
        ("text", "Номер удаляемого цвета",
         "Впишите сюда ID номер цвета, который вы хотите отсюда удалить."),
        ("image", "Новый цвет", HINTS["new"] + NOT_SHOWN),
        ("text", "Красный", "Это контроль красного для нового цвета. Диапазон: от 0 до 255"),
        ("text", "Зелёный", "Это контроль зеленого для нового цвета. Диапазон: от 0 до 255"),
        ("text", "Синий", "This is the blue value of the new color. Range: 0 to 255"),
        ("push button", "Удалить цвет",
         "Эта кнопка удалит цвет указанный вами (вы его увидите на панели слева). Но вы "
         "несможете удалить цвет оригинальный или если он еще используется машиной."),
        ("push button", "Добавить цвет",
         "Эта кнопка добавит цвет, который вы видите на панели левее в список цветов."),
        ("label", "Подсказка" if loaded else "Подсказка: " + HINT_LINE, ""),
        ("label", "Состояние таблицы: Игра читает таблицу так же, как редактор."
         if loaded else "Состояние таблицы", None),
    ]


def controls_problem(frame, loaded):
    """What is wrong with the controls' roles, names and descriptions; None
    when nothing is."""
    if frame is None:
        return "the window is not there"
    seen = {(node.getRoleName(), node.name): node for node in descendants(frame)}
    for role, name, description in controls(loaded):
        node = seen.get((role, name))
        if node is None:
            return (f"no {role} named \"{name}\"; the window has "
                    f"{sorted(key for key in seen if key[1])}")
        if description is not None and node.description != description:
            return (f"{role} \"{name}\" is described as \"{node.description}\", "
                    f"expected \"{description}\"")
    # Every control the keyboard reaches says what it is and what it does.
    for node in descendants(frame):
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING) and \
                node.getRoleName() in ("text", "push button", "combo box", "table") and \
                node.parent.getRoleName() not in ("combo box", "table"):
            if not node.name or not node.description:
                return f"{node.getRoleName()} \"{node.name}\" lacks a name or a description"
    # The box is labelled by the text above it.
    box = find(frame, "combo box")
    labels = [target.name for relation in box.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    if labels != ["Выберите машину:"]:
        return f"the vehicle box is labelled by {labels}"
    return None


def pairs_problem(frame):
    found = find(frame, "table", "Список цветовых комбинаций")
    if found is None:
        return "the pair list is not there"
    table = found.queryTable()
    headers = [table.getColumnDescription(column) for column in range(table.nColumns)]
    if headers != ["Цвет 1", "Цвет 2"]:
        return f"the pair list's columns are {headers}"
    rows = [[table.getAccessibleAt(row, column).name for column in range(2)]
            for row in range(table.nRows)]
    if rows != [["12", "12"], ["13", "13"], ["14", "14"], ["1", "2"], ["2", "1"], ["1", "3"],
                ["3", "1"]]:
        return f"banshee's pairs read {rows}"
    return None


def cell(frame, row, column, name):
    """The pair list's cell, once it reads name; None also without a frame."""
    table = find(frame, "table", "Список цветовых комбинаций")
    if table is None or table.queryTable().nRows <= row:
        return None
    found = table.queryTable().getAccessibleAt(row, column)
    return found if found is not None and found.name == name else None


def main(table_path):
    pyatspi.setTimeout(ANSWER_MILLISECONDS, ANSWER_MILLISECONDS)
    wait_for("the editor's window", window)
    # The controls whose description changes, as a reader that listens hears
    # of it without asking. The editor learns of a listener as it comes, so
    # only once it is on the bus.
    described = []
    pyatspi.Registry.registerEventListener(lambda event: described.append(event.source.name),
                                           "object:property-change:accessible-description")
    expect("the controls as the editor starts", lambda: controls_problem(window(), False))

    click(wait_for("the File menu's title", lambda: find(window(), "menu item", "Файл")))
    click(wait_for("the File menu", lambda: find(window(), "menu item", "Загрузить carcols.dat")))
    dialog = wait_for("the open dialog", lambda: find(editor(), "dialog",
                                                      "Пожалуйста откройте файл carcols.dat."))
    name = wait_for("the open dialog's name field", lambda: find(dialog, "text", where=focused))
    name.queryEditableText().setTextContents(table_path)
    find(dialog, "push button", "Open").queryAction().doAction(0)
    frame = wait_for("the loaded table's status",
                     lambda: window_where(lambda f: find(f, "label", "Подсказка")))

    click_to_type("the vehicle box", find(frame, "combo box"))
    keys("key", "ctrl+a")
    keys("type", "ban")
    click(wait_for("banshee's pairs", lambda: cell(
        window_where(lambda f: find(f, "combo box", "banshee")), 2, 0, "14")))
    wait_for("the pair's colours", lambda: window_where(
        lambda f: find(f, "image", "Цвет 2", where=lambda n: n.description.endswith(PAIR_14))))
    wait_for("word of the swatches' new colours",
             lambda: True if {"Цвет 1", "Цвет 2"} <= set(described) else None)
    expect("the controls after the session", lambda: controls_problem(window(), True))
    expect("the pair list", lambda: pairs_problem(window()))

    # A number that does not read brings up the error report, which reads
    # its text.
    click_to_type("the first colour's number",
                  wait_for("the first colour's number", lambda: find(window(), "text",
                                                                   "Номер первого цвета")))
    keys("key", "ctrl+a")
    keys("type", "1x")
    report = wait_for("the error report", lambda: find(editor(), "alert"))
    if report.description != "'1x' is not a valid integer value.":
        fail(f"the error report reads \"{report.name}\", \"{report.description}\"")
    find(report, "push button", "OK").queryAction().doAction(0)
    wait_for("the error report to close", lambda: None if find(editor(), "alert") else True)
    check_palette_window()
    check_findings_window(os.path.join(os.path.dirname(table_path), "checks", "ignored-pairs.dat"))
    print("the screen reader hears every control, before and after a session")


def check_window_beside(title, table_name):
    """The window beside the main one that opens with the title, a window of
    its own as the main one is (no filler of it), and its table by name."""
    beside = wait_for(f"the window \"{title}\"", lambda: find(editor(), "frame", title))
    table = find(beside, "table", table_name)
    if table is None:
        fail(f"the window \"{title}\" has no table named \"{table_name}\"")
    if not table.description:
        fail(f"the table \"{table_name}\" is not described")
    return beside, table.queryTable()


def check_palette_window():
    """A double click on the first swatch opens the palette: its search field
    and table are named, and a row reads whole."""
    x, y, width, height = find(window(), "image", "Цвет 1").queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "--repeat", "2", "--delay", "50", "1"], check=True)
    palette, table = check_window_beside("Палитра", "Цвета палитры")
    search = find(palette, "text", "Поиск в палитре")
    if search is None or not search.description:
        fail("the palette's search field is not named and described")
    swatch = table.getAccessibleAt(14, 1)
    if swatch.name != "красный 32, зелёный 30, синий 105":
        fail(f"colour 14's swatch reads \"{swatch.name}\"")
    row = table.getAccessibleAt(14, 0).description
    if not row.startswith("Цвет номер 14: красный 32, зелёный 30, синий 105. Комментарий: "
                          "colour 14. Цвет из игры. Этот цвет используют: "):
        fail(f"colour 14's row reads \"{row}\"")
    # The search field has the keys as the palette opens; a number goes to
    # its colour, which the recolour button and the row's menu then act on.
    wait_for("the keyboard in the palette's search field",
             lambda: find(palette_window(), "text", "Поиск в палитре", where=focused))
    keys("type", "14")
    check_recolor_button()
    check_row_menu()
    check_nothing_to_recolor()
    keys("key", "Escape")
    wait_for("the palette to close", lambda: None if find(editor(), "frame", "Палитра") else True)


def palette_window():
    return find(editor(), "frame", "Палитра")


def has_keys(node):
    """Focused, and for a table's cell in a table that is focused too: the
    toolkit reads the current cell as focused wherever the keys are."""
    return focused(node) and (node.parent.getRoleName() != "table" or focused(node.parent))


def focus_in(root):
    """(role, name) of what has the keys under root; None while nothing has."""
    node = find(root, where=lambda n: n is not root and has_keys(n))
    return None if node is None else (node.getRoleName(), node.name)


def tab_to(what, root, role, name):
    """Presses Tab until the control of that role and name has the keys,
    each press waited for as the focus moving on; fails once the focus has
    come round to where it started, or stays put."""
    start = wait_for(f"the keyboard in the {what}", lambda: focus_in(root()))
    visited = [start]
    while visited[-1] != (role, name):
        keys("key", "Tab")
        now = wait_for(f"the focus to move on from {visited[-1]} in the {what}",
                       lambda: (lambda f: f if f is not None and f != visited[-1] else None)(
                           focus_in(root())))
        if now == start:
            fail(f"Tab never reaches the {role} \"{name}\" in the {what}; it goes {visited}")
        visited.append(now)


RECOLOR_TIP = ("Задать этому цвету новые значения красного, зелёного и синего (F2). В файле "
               "меняются только эти три числа в его строке.")


def check_recolor_button():
    """Tab reaches the button under the table, read with what it does, and
    enabled on a colour of the game."""
    tab_to("palette", palette_window, "push button", "Изменить цвет")

    def button_problem():
        button = find(palette_window(), "push button", "Изменить цвет")
        if button is None:
            return "it is gone"
        if button.description != RECOLOR_TIP:
            return f"it is described as \"{button.description}\""
        if not button.getState().contains(pyatspi.STATE_ENABLED):
            return "it reads as disabled on colour 14"
        return None

    expect("the recolour button", button_problem)


def check_nothing_to_recolor():
    """A search that keeps no colour leaves the button disabled, and it says
    why. Tab passes a disabled button by, so it is read from the tree, as a
    reader's review of the window reads it."""
    tab_to("palette", palette_window, "text", "Поиск в палитре")
    keys("key", "ctrl+a")
    keys("type", "zzz")
    button = wait_for("the recolour button disabled", lambda: find(
        palette_window(), "push button", "Изменить цвет",
        where=lambda n: not n.getState().contains(pyatspi.STATE_ENABLED)))
    if button.description != "Выберите цвет в таблице.":
        fail(f"the disabled recolour button is described as \"{button.description}\"")


def check_row_menu():
    """Shift+F10 opens colour 14's menu: the recolour item, then the
    vehicles that use the colour. The arrow keys and Enter choose one, which
    the main window's vehicle box then names."""
    # The toolkit lists no menu among the editor's windows: a reader learns
    # of one as it shows, and of each item as the keys go to it.
    shown, chosen = [], []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRoleName() == "popup menu":
            shown.append(event.source)

    def on_focus(event):
        if event.detail1 == 1 and event.source.getRoleName() == "menu item":
            chosen.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    keys("key", "shift+F10")
    menu = wait_for("colour 14's context menu", lambda: shown[-1] if shown else None)
    # The box's names, as the main window lists them.
    expected = ["Изменить цвет…", "Выбрать машину с этим цветом:", "banshee", "boxville", "coastg",
                "pcj"]

    def menu_problem():
        if menu.name != "Действия с цветом":
            return f"it is named \"{menu.name}\""
        items = [node for node in menu if node.getRoleName() == "menu item"]
        names = [node.name for node in items]
        if names != expected:
            return f"its items read {names}, expected {expected}"
        enabled = [node.getState().contains(pyatspi.STATE_ENABLED) for node in items]
        if enabled != [True, False, True, True, True, True]:
            return f"its items' enabled states read {enabled}"
        return None

    expect("colour 14's context menu", menu_problem)
    visited = []
    while not visited or visited[-1] != "boxville":
        keys("key", "Down")
        now = wait_for(f"the arrow key to move on from {visited[-1:]} in the menu",
                       lambda: chosen[-1] if chosen and chosen[-1] not in visited[-1:] else None)
        if now in visited:
            fail(f"the arrow keys never reach boxville in the menu; they go {visited}")
        visited.append(now)
    keys("key", "Return")
    wait_for("the menu to close",
             lambda: None if menu.getState().contains(pyatspi.STATE_SHOWING) else True)
    wait_for("the vehicle box naming boxville",
             lambda: window_where(lambda f: find(f, "combo box", "boxville")))
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


def check_findings_window(path):
    """A table the game reads otherwise, loaded as before; a click on the
    status opens its findings, each read with its line."""
    click(find(window(), "menu item", "Файл"))
    click(wait_for("the File menu", lambda: find(window(), "menu item", "Загрузить carcols.dat")))
    dialog = wait_for("the open dialog", lambda: find(editor(), "dialog",
                                                      "Пожалуйста откройте файл carcols.dat."))
    name = next(node for node in descendants(dialog) if node.getRoleName() == "text" and
                node.getState().contains(pyatspi.STATE_FOCUSED))
    name.queryEditableText().setTextContents(path)
    find(dialog, "push button", "Open").queryAction().doAction(0)
    wait_for("the findings in the status", lambda: True if any(
        node.name.startswith("Состояние таблицы: Игра читает таблицу иначе")
        for node in descendants(window())) else None)
    click(next(node for node in descendants(window())
               if node.name.startswith("Состояние таблицы")))
    _, table = check_window_beside("Где игра читает таблицу иначе", "Расхождения с игрой")
    line = table.getAccessibleAt(0, 0).name
    text = table.getAccessibleAt(0, 1).name
    if not text or table.getAccessibleAt(0, 1).description != f"Строка {line}: {text}":
        fail(f"the first finding reads \"{table.getAccessibleAt(0, 1).description}\"")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])

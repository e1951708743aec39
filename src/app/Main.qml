import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The window and its one navigation stack. Navigator's requests are carried out here.
ApplicationWindow {
    id: window
    width: 412
    height: 915
    visible: true
    title: "Kalvena"
    // Set from the stored choice before the first frame, and followed at once when it changes.
    Material.theme: Theme.dark ? Material.Dark : Material.Light

    FadeRoute { id: fadeRoute }
    StandardRoute { id: standardRoute }

    // View tests start on a blank screen and open the screen they look at themselves.
    property bool showSplash: true

    Component { id: splash; MyApp { readonly property bool startScreen: true } }
    Component { id: blank; Item { objectName: "blank"; readonly property bool startScreen: false } }

    // How each screen on the stack was opened, so that closing it plays the matching transition.
    property var routes: []

    function routeFor(transition) {
        return transition === Navigator.Fade ? fadeRoute : standardRoute
    }

    function useRoute(route) {
        stack.pushEnter = route.enter
        stack.pushExit = route.stay
        stack.replaceEnter = route.enter
        stack.replaceExit = route.stay
    }

    function push(page, transition, properties) {
        const route = routeFor(transition)
        useRoute(route)
        if (stack.push(page, properties))
            routes.push(route)
    }

    function replaceAll(page, transition, properties) {
        const route = routeFor(transition)
        useRoute(route)
        if (stack.replace(null, page, properties))
            routes = [route]
    }

    function replaceTop(page, transition, properties) {
        const route = routeFor(transition)
        useRoute(route)
        if (stack.replace(page, properties)) {
            routes.pop()
            routes.push(route)
        }
    }

    // The splash screen routes once; going back to it would show a dead screen.
    function canPop() {
        return stack.depth > 2 || (stack.depth === 2 && !stack.get(0).startScreen)
    }

    function pop() {
        if (!canPop())
            return
        const route = routes.length > 0 ? routes.pop() : standardRoute
        stack.popExit = route.exit
        stack.popEnter = route.stay
        stack.pop()
    }

    // The system back action: a screen may take it for itself (handleBack() returning true).
    function goBack() {
        const top = stack.currentItem
        if (top && typeof top.handleBack === "function" && top.handleBack())
            return
        pop()
    }

    // A change of screens waits for the one under way to end: cut short, a fade-in leaves the
    // screen beneath transparent when it shows again.
    property var waiting: []

    function whenStill(change) {
        if (stack.busy)
            waiting.push(change)
        else
            change()
    }

    Connections {
        target: Navigator
        function onPushRequested(page, transition, properties) {
            window.whenStill(() => window.push(page, transition, properties))
        }
        function onReplaceAllRequested(page, transition, properties) {
            window.whenStill(() => window.replaceAll(page, transition, properties))
        }
        function onReplaceTopRequested(page, transition, properties) {
            window.whenStill(() => window.replaceTop(page, transition, properties))
        }
        function onBackRequested() { window.whenStill(() => window.pop()) }
    }

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        initialItem: window.showSplash ? splash : blank
        onBusyChanged: {
            while (!busy && window.waiting.length > 0)
                window.waiting.shift()()
        }
    }

    MessageBarHost {}
    ModalHost {}

    Shortcut {
        sequences: ["Esc", "Alt+Left", StandardKey.Back]
        onActivated: window.whenStill(window.goBack)
        // Where the platform's Back key is Alt+Left itself (Linux, Windows) the two entries match
        // the same keys, which Qt reports as ambiguous instead of activated.
        onActivatedAmbiguously: window.whenStill(window.goBack)
    }

    ShortcutSheet { id: shortcutSheet }

    Shortcut {
        sequence: "F1"
        onActivated: shortcutSheet.opened ? shortcutSheet.close() : shortcutSheet.open()
    }

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }

    // The screen the keys act on: the top one, or the page the shell shows in its drawer.
    function activePage() {
        const top = stack.currentItem
        return top && typeof top.activePage === "function" ? top.activePage() : top
    }

    // F5 fetches again, Ctrl+N adds, Ctrl+F finds: where the screen has the function for it.
    function callOnPage(name) {
        const page = window.activePage()
        if (page && typeof page[name] === "function")
            page[name]()
    }

    Shortcut {
        sequence: "F5"
        onActivated: window.callOnPage("refresh")
    }

    Shortcut {
        sequence: StandardKey.New
        onActivated: window.callOnPage("addNew")
    }

    Shortcut {
        sequence: StandardKey.Find
        onActivated: window.callOnPage("find")
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: window.goBack()
    }
}

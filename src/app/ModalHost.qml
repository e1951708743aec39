import QtQuick
import QtQuick.Controls
import Kalvena

// Shows the modal dialogs that Navigator.ask requests, one after another. Each dialog is a Popup
// with a `request` property and the request's properties; it answers through the request. Closing
// it without an answer dismisses the request, and a request completed elsewhere (its screen
// closed) closes its dialog. A question asked from inside the dialog on top (a date picker over
// a form) opens above it at once; any other waits its turn.
Item {
    id: host
    anchors.fill: parent

    property var queue: []
    // Dialogs on screen, bottom to top: { request, dialog, finished }. A finished request is
    // already on its way out (it deletes itself), so it is not touched again.
    property var shown: []
    readonly property QtObject dialog: shown.length > 0 ? shown[shown.length - 1].dialog : null

    function next() {
        queue = queue.filter(r => r && r.done === false) // completed (or gone) before their turn
        const top = host.dialog
        const index = top ? queue.findIndex(r => r.isAskedFrom(top)) : (queue.length > 0 ? 0 : -1)
        if (index < 0)
            return
        const r = queue.splice(index, 1)[0]
        const component = Qt.createComponent(r.source)
        const properties = Object.assign({ request: r }, r.properties)
        const d = component.status === Component.Ready ? component.createObject(Overlay.overlay, properties) : null
        if (!d) {
            console.warn("Cannot show", r.source, component.errorString())
            r.dismiss()
            next()
            return
        }
        const entry = { request: r, dialog: d, finished: false }
        shown = shown.concat([entry])
        d.closed.connect(function() { if (host) host.closed(d) })
        r.finished.connect(function() {
            entry.finished = true
            if (host && host.shown.indexOf(entry) >= 0)
                d.close()
        })
        d.open()
    }

    function closed(d) {
        const entry = shown.find(e => e.dialog === d)
        if (!entry)
            return
        shown = shown.filter(e => e !== entry)
        if (!entry.finished)
            entry.request.dismiss()
        d.destroy()
        next()
    }

    Connections {
        target: Navigator
        function onModalRequested(r) { host.queue.push(r); host.next() }
    }
}

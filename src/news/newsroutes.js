.pragma library

// News screens open on the news page's own stack: the nearest HaberAnaPage above `from`.
// Opened elsewhere (a view test shows a screen alone), they go on the app's stack.
function open(from, navigator, screen, properties) {
    for (let item = from; item; item = item.parent) {
        if (typeof item.openNewsScreen === "function") {
            item.openNewsScreen(screen, properties)
            return
        }
    }
    navigator.push(screen, 0, properties)
}

// Back from a news screen: the news page's own stack when it is on one. Attached properties such
// as StackView.view cannot be read from here, so the news page is found through the parents.
function back(page, navigator) {
    for (let item = page; item; item = item.parent) {
        if (typeof item.openNewsScreen === "function" && item.handleBack())
            return
    }
    navigator.back()
}

#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSettings>
#include <QTimer>

#include <optional>

class QWindow;

// Where the window was left: its normal geometry, whether it was maximised, and the drawer entry
// that was shown. Restored at the next start within the screens there are then; kept in the
// user's settings (QSettings), never anything of the session.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    struct Placement {
        QRect geometry; // the normal (not maximised) geometry, without the frame
        bool maximised = false;
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    // The size of a first start, made smaller on a smaller screen.
    static constexpr QSize firstSize { 1200, 800 };

    // The rules of a start: nothing saved gives the first size centred on the primary screen; a
    // saved place that no screen shows enough of is centred on the primary screen; a saved size
    // larger than its screen shrinks to it and moves inside. `screens` are the screens' available
    // areas, the primary first.
    static Placement restored(const std::optional<Placement>& saved, const QList<QRect>& screens);

    // Reads and writes the group "window" of `settings`.
    explicit WindowPlacement(QSettings* settings, QObject* parent = nullptr);

    std::optional<Placement> saved() const;
    // What the window should open with on the screens of this session.
    Placement initial() const;
    // From now on every change of the window's geometry or state is kept.
    void follow(QWindow* window);

    // The drawer entry the first shell of this start shows: the last one shown before, once; every
    // later shell starts on the dashboard.
    int takeDrawerEntry();
    void rememberDrawerEntry(int index);

private:
    void keep(QWindow* window);

    QSettings* m_settings;
    QTimer m_settle;
    bool m_drawerEntryTaken = false;
};

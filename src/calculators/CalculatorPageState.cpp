/*
 * Holds the calculator's expression text and last result for QML. Grid taps and desktop keys both
 * go through press(), which appends a label or acts on clear, erase and equal, then signals
 * changed. Equal turns the multiplication key's 'x' into '*' before evaluateExpression sees it.
 * buttons() builds the key grid with colours and spoken names.
 */
#include "calculators/CalculatorPageState.h"

#include "calculators/expression_eval.h"
#include "components/text_forms.h"

#include <QVariantMap>

namespace {

const QString clearLabel = QStringLiteral("C");
const QString sign = QStringLiteral("+/-");
const QString percent = QStringLiteral("%");
// Shown on its key and compared with the key pressed: translated at both places.
const char* const eraseLabel = QT_TRANSLATE_NOOP("CalculatorPageState", "SİL");
const QString equal = QStringLiteral("=");

} // namespace

CalculatorPageState::CalculatorPageState(QObject* parent)
    : QObject(parent)
{
}

// What a screen reader says for a key whose label is a sign; digits and words are read as shown.
QString CalculatorPageState::spokenLabel(const QString& label)
{
    if (label == clearLabel)
        return tr("Temizle");
    if (label == sign)
        return tr("İşaret değiştir");
    if (label == percent)
        return tr("Yüzde");
    if (label == u"/")
        return tr("Bölü");
    if (label == u"x")
        return tr("Çarpı");
    if (label == u"-")
        return tr("Eksi");
    if (label == u"+")
        return tr("Artı");
    if (label == u".")
        return tr("Nokta");
    if (label == equal)
        return tr("Eşittir");
    return label;
}

bool CalculatorPageState::isOperator(const QString& label)
{
    return label == u"/" || label == u"x" || label == u"-" || label == u"+" || label == equal;
}

QVariantList CalculatorPageState::buttons()
{
    // The erase key carries its translated text, so that press() can match it against
    // tr(eraseLabel).
    static const QStringList labels { clearLabel, sign, percent, tr(eraseLabel), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("/"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-"),
        QStringLiteral("0"), QStringLiteral("."), equal, QStringLiteral("+") };
    QVariantList out;
    for (int i = 0; i < labels.size(); ++i) {
        const QString& label = labels[i];
        QString background = QStringLiteral("white");
        QString foreground = QStringLiteral("black");
        // The first four cells (C, +/-, % and the erase key) are light blue whatever their label.
        if (i < 4) {
            background = QStringLiteral("#81d4fa"); // light blue
        } else if (label == equal) {
            background = QStringLiteral("#ff9800"); // orange
            foreground = QStringLiteral("white");
        } else if (isOperator(label)) {
            background = QStringLiteral("#2196f3"); // blue
            foreground = QStringLiteral("white");
        }
        out << QVariantMap { { QStringLiteral("label"), label }, { QStringLiteral("background"), background },
            { QStringLiteral("foreground"), foreground }, { QStringLiteral("spoken"), spokenLabel(label) } };
    }
    return out;
}

void CalculatorPageState::press(const QString& label)
{
    if (label == clearLabel) {
        m_ifade.clear();
        m_cevap = QStringLiteral("0");
    } else if (label == sign) {
        // Shown, but without an action.
    } else if (label == tr(eraseLabel)) {
        // Drops the last character; on an empty expression chop(1) leaves it empty.
        m_ifade.chop(1);
    } else if (label == equal) {
        equalPressed();
        return;
    } else {
        // Digits, '.', operators and '%' are appended as they are; whether the text makes an
        // expression is only found out by equalPressed().
        m_ifade += label;
    }
    Q_EMIT changed();
}

void CalculatorPageState::equalPressed()
{
    // The expression is kept as typed, so a second '=' evaluates it again. When evaluateExpression
    // gives no value, the previous result stays, yet changed() is still emitted.
    QString expression = m_ifade;
    expression.replace(QLatin1Char('x'), QLatin1Char('*'));
    if (const auto v = evaluateExpression(expression))
        m_cevap = TextForms::shortestDecimal(*v);
    Q_EMIT changed();
}

bool CalculatorPageState::keyPressed(int key, const QString& text)
{
    // Key codes are handled before the typed text, so Enter, Backspace and Delete never reach the
    // character checks below.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(equal);
        return true;
    case Qt::Key_Backspace:
        press(tr(eraseLabel));
        return true;
    case Qt::Key_Delete:
        press(clearLabel);
        return true;
    default:
        break;
    }
    // Empty or multi-character text matches no grid key; false lets the caller handle it.
    if (text.size() != 1)
        return false;
    const QChar c = text[0];
    if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'/' || c == u'-' || c == u'+' || c == u'%') {
        press(text);
        return true;
    }
    // Typing 3*4 leaves "3x4" in the expression, which equalPressed() turns back into "3*4".
    if (c == u'*' || c == u'x' || c == u'X') {
        press(QStringLiteral("x"));
        return true;
    }
    if (c == u'=') {
        press(equal);
        return true;
    }
    return false;
}

#pragma once

#include <QDate>
#include <QFuture>

#include <functional>

class Navigator;
class QObject;

// The date range of the fuel and tender queries: a week up to today at first, any day from
// 1 January 2015 to 31 December of next year.
namespace TarihAraligi {

QDate ilkGun();
QDate sonGun(const QDate& bugun);

// Opens the range picker; a picked range reaches `secildi` as two dates in the request form
// (2021-3-5). Without a range nothing is called.
QFuture<void> sec(Navigator* navigator, QObject* owner, const QDate& bugun,
    std::function<void(const QString& bas, const QString& bit)> secildi);

} // namespace TarihAraligi

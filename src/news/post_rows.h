#pragma once

#include "components/RowModel.h"
#include "news/post_entity.h"

// The news lists as typed rows: a delegate reads the fields it shows through their roles, and
// nothing turns a whole post into a JavaScript object while the list scrolls.
namespace NewsRows {

// The fields of PostRow, under the names PostEntity::toVariant gives them.
QList<RowModel<PostRow>::Role> postRoles();

// The rows of a page of posts.
QList<PostRow> postRows(const QList<PostEntity>& posts);

// name, categoryId and initial (the avatar's text: the first character of the name).
QList<RowModel<PostCategory>::Role> categoryRoles();

// The first character of a name, a whole surrogate pair where it is one.
QString initial(const QString& name);

} // namespace NewsRows

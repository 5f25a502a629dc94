/*
 * Turns a table row of QVariants into a cutlist::ListedPiece and back; an empty cell, an invalid
 * QVariant, is an empty optional the other way.
 */
#include "listed_piece.h"

namespace {

std::optional<double> SizeOf(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

cutlist::ListedPiece ListedOf(const TPieceModel::Piece& piece) {
    const QVariant quantity = piece[TPieceModel::kQuantity];
    return {piece[TPieceModel::kName].toString().toStdString(), SizeOf(piece[TPieceModel::kWidth]),
            SizeOf(piece[TPieceModel::kLength]),
            quantity.isValid() ? std::optional<int>(quantity.toInt()) : std::nullopt};
}

TPieceModel::Piece PieceOf(const cutlist::ListedPiece& listed) {
    // Serves the optional double and the optional int alike: a held value becomes a QVariant of
    // its type, an empty one an invalid QVariant.
    auto value = [](const auto& held) { return held ? QVariant(*held) : QVariant(); };
    return {QString::fromStdString(listed.name), value(listed.widthInches),
            value(listed.lengthInches), value(listed.quantity)};
}

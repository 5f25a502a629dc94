// A piece as the table's model holds it (QVariants) and as a file or pasted
// rows hold it (cutlist::ListedPiece), one turned into the other.
#pragma once

#include "cut_list_file.h"
#include "piece_model.h"

cutlist::ListedPiece ListedOf(const TPieceModel::Piece& piece);
TPieceModel::Piece PieceOf(const cutlist::ListedPiece& listed);

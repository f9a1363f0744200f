#include "input_error_text.h"

namespace window {

std::string japanese_reason(forms::NumberRefusal refusal) {
    switch (refusal) {
        case forms::NumberRefusal::blank: return "入力電圧が入力されていません。";
        case forms::NumberRefusal::too_large: return "数値が大きすぎます（単精度の範囲を超えています）。";
        case forms::NumberRefusal::not_a_number: break;
    }
    return "数値ではありません。";
}

}  // namespace window

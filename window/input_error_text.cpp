/*
 * Turns a refusal into a fixed Japanese sentence, except that the length refusal is assembled at
 * run time to quote kLongestInputText.
 */
#include "input_error_text.h"

namespace window {

std::string japanese_reason(forms::NumberRefusal refusal) {
    switch (refusal) {
        case forms::NumberRefusal::blank: return "入力電圧が入力されていません。";
        case forms::NumberRefusal::too_large: return "数値が大きすぎます（単精度の範囲を超えています）。";
        case forms::NumberRefusal::malformed:
            return "文字コードが正しくありません（UTF-8 として読めません）。";
        case forms::NumberRefusal::too_long: {
            std::string reason = "文字数が多すぎます（入力欄に入るのは ";
            reason += std::to_string(forms::kLongestInputText);
            reason += " 文字までです）。";
            return reason;
        }
        case forms::NumberRefusal::not_a_number: break;
    }
    // Reached by not_a_number and by a value matching no case, so the function returns a sentence
    // for those too.
    return "数値ではありません。";
}

}  // namespace window

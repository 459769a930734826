import QtQuick
import Tuvalek

// The Asr juristic method: Shafii, Maliki and Hanbali, or Hanafi.
ChoiceListPage {
    title: "AL_ASR_JURISTIC_METHOD"
    vm: AsrJuristicMethodViewModel {}
}

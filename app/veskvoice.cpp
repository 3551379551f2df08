// The voice and telephone conference's side of the controller.
#include "app/vesk.h"

// The receivers are filled in with the conference control; until then a message is heard and
// left alone.
void Vesk::onAudioCommandReceived(int, const unsigned char*, int) {}
void Vesk::onAudioRemoteQueryReceived(int, const unsigned char*, int) {}
void Vesk::onAudioRemoteResponseReceived(int, const unsigned char*, int) {}
void Vesk::onTelcoStartedReceived(int, const unsigned char*, int) {}
void Vesk::onTelcoEndedReceived(int, const unsigned char*, int) {}
void Vesk::onTelcoStartedConfirmed(int, const unsigned char*, int) {}
void Vesk::onTelcoEndedConfirmed(int, const unsigned char*, int) {}

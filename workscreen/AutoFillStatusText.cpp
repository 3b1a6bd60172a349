/*
 * Keeps the toolbar status text of an auto-fill run: EnterBusy starts the blinking elapsed-time
 * text, Update redraws it on each call, SetStatus swaps the busy message, and LeaveBusy returns to
 * plain text.
 */
#include "workscreen/AutoFillStatusText.h"

#include "placement/RunTimer.h"

namespace {

constexpr qint64 kBlinkMs = 550;

}  // namespace

void TAutoFillStatusText::EnterBusy(const QString& message, qint64 startTick, qint64 now) {
  FBusy = true;
  FMessage = message;
  FStartTick = startTick;
  FLastBlink = now;
  FDimmed = false;
  Update(now);
}

void TAutoFillStatusText::LeaveBusy() {
  FBusy = false;
  FDimmed = false;
}

void TAutoFillStatusText::Update(qint64 now) {
  if (!FBusy) return;
  // Flips at most once per call: a call 600 ms after the last flip flips once and makes that time
  // the new reference.
  if (now - FLastBlink >= kBlinkMs) {
    FDimmed = !FDimmed;
    FLastBlink = now;
  }
  const QString message = FMessage.isEmpty() ? kAutoFillBusyMessage : FMessage;
  FText = message + QStringLiteral(" [") + ElapsedTextOf(now - FStartTick) + u']';
  // The hint is the bare message, so it stays empty when EnterBusy was given an empty message,
  // even though the text shows the default busy message.
  FHint = FMessage;
}

void TAutoFillStatusText::SetStatus(const QString& text, qint64 now) {
  if (FBusy) {
    FMessage = WithoutElapsedSuffix(text);
    Update(now);
    return;
  }
  FText = text;
  FHint = text;
}

void TAutoFillStatusText::Clear() {
  FText.clear();
  FHint.clear();
}

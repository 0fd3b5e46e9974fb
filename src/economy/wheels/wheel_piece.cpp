/*
 * Shows a prize on the slice by switching between two picture objects, and plays a tick on
 * collisions that are far enough apart.
 */
#include "economy/wheels/wheel_piece.h"

#include <cmath>

namespace economy {

void WheelPiece::Init(const foundation::PrizeModel& prize) {
  prizeId = prize.id;
  engine::SpriteRenderer* item = settings.itemImage.get();
  engine::SpriteRenderer* plain = settings.itemImageWithoutAmount.get();
  engine::TextRenderer* label = settings.amountLabel.get();
  // Both branches set the active state of whatever objects are present, so a slice can be given
  // another prize later without leftovers of the first.
  if (prize.hideAmountLabel) {
    if (plain) {
      plain->object().SetActive(true);
      plain->SetSprite(prize.sprite);
    }
    if (item) item->object().SetActive(false);
    if (label) label->object().SetActive(false);
    return;
  }
  if (item) {
    item->object().SetActive(true);
    item->SetSprite(prize.sprite);
  }
  if (plain) plain->object().SetActive(false);
  if (label) {
    label->object().SetActive(true);
    std::string amount = std::to_string(prize.amount);
    // Three spins read "X3", three of anything else just "3".
    label->SetText(prize.productType == foundation::ProductType::Spin ? "X" + amount : amount);
  }
}

void WheelPiece::SetOnTop(bool onTop) {
  if (settings.itemImage) settings.itemImage->SetSortingOrder(onTop ? kOnTopOrder : 0);
}

engine::SpriteRenderer* WheelPiece::shownImage() const {
  engine::SpriteRenderer* item = settings.itemImage.get();
  if (item && item->object().activeInHierarchy()) return item;
  return settings.itemImageWithoutAmount.get();
}

float WheelPiece::Rotation() const {
  float a = std::fmod(transform().localAngle(), 360.0f);
  if (a < 0.0f) a += 360.0f;
  return -a;
}

void WheelPiece::OnCollisionEnter(const engine::Collision&) {
  double now = engine::Time::time();
  // Only a tick that is let through moves the stored time, so a steady rattle still sounds: of
  // hits at 1.00, 1.15 and 1.25 seconds, the first and last play.
  if (now - soundPlayedTime < kTickGap) return;
  soundPlayedTime = now;
  if (engine::AudioSource* source = settings.audioSource.get()) source->Play();
}

}  // namespace economy

/*
 * Keeps weighted parts and one rate that can only rise. progress and complete add one part's
 * weighted gain, while construction and reduceWeight work the rate out again from all parts; both
 * ways end in applyRate, which stores the rate and tells the listeners. Completion is announced
 * when no part is pending.
 */
#include "vavuzav/common/progress/ProgressManager.hpp"

#include <algorithm>

namespace vavuzav::common::progress {

std::shared_ptr<ProgressManager> ProgressManager::create(const Weights& weights) {
  return std::make_shared<ProgressManager>(Key{}, weights);
}

std::shared_ptr<ProgressManager> ProgressManager::createEmpty() { return create({}); }

ProgressManager::ProgressManager(Key, const Weights& weights) {
  for (const auto& [key, weight] : weights) {
    if (Part* p = find(key)) {
      p->weight = weight;
    } else {
      parts_.push_back(Part{key, weight, 0, true});
      ++pendingCount_;
    }
  }
  updateRate();
  if (pendingCount_ == 0) {
    applyRate(1);
    waitCompleteImpl_.executeComplete();
  }
}

ProgressManager::Part* ProgressManager::find(lang::Int key) {
  for (Part& p : parts_) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

void ProgressManager::updateRate() {
  double total = 0;
  double done = 0;
  for (const Part& p : parts_) {
    total += p.weight;
    done += p.pending ? p.weight * p.counted : p.weight;
  }
  totalWeight_ = total;
  // Weights that sum to 0 or less give rate 1, even while keys are pending.
  applyRate(total <= 0 ? 1.0 : done / total);
}

void ProgressManager::applyRate(double candidate) {
  double r = std::clamp(candidate, 0.0, 1.0);
  // An equal or lower rate is dropped without a call to the listeners.
  if (!(r > rate_)) return;
  rate_ = r;
  progressDispatcher_.execute(r);
}

void ProgressManager::addRise(double difference, double weight) {
  // With no weight at all the rate is 1 already.
  if (totalWeight_ <= 0) return;
  applyRate(rate_ + difference * weight / totalWeight_);
}

void ProgressManager::progress(lang::Int key, double value) {
  if (ignoreMinorProgress_) return;
  Part* p = find(key);
  if (p == nullptr || !p->pending) return;
  double difference = value - p->counted;
  // A small step leaves counted as it was: from 0, a value of 0.003 is dropped and a later 0.006
  // counts in full.
  if (!(difference > UPDATE_THRESHOLD)) return;
  p->counted = value;
  addRise(difference, p->weight);
}

void ProgressManager::complete(lang::Int key) {
  Part* p = find(key);
  if (p == nullptr || !p->pending) return;
  // A completion handler may let go of the last reference to this manager.
  std::shared_ptr<ProgressManager> keep = weak_from_this().lock();
  double remainder = 1 - p->counted;
  double weight = p->weight;
  // Marked before listeners run, so a nested complete of the same key returns early.
  p->pending = false;
  --pendingCount_;
  addRise(remainder, weight);
  if (pendingCount_ == 0) {
    // Rounding in the added gains can leave the rate just below 1.
    applyRate(1);
    waitCompleteImpl_.executeComplete();
  }
}

void ProgressManager::reduceWeight(lang::Int key, double factor) {
  Part* p = find(key);
  if (p == nullptr) return;
  // With weights 1 and 1 and one key complete, halving the pending weight lifts the rate from 0.5
  // to 1 / 1.5; halving the completed one gives 0.33, which applyRate ignores.
  p->weight *= factor;
  updateRate();
}

void ProgressManager::attachChild(lang::Int key, const std::shared_ptr<IProgressManager>& child) {
  child->setIgnoreMinorProgress(ignoreMinorProgress_);
  // Weak, so the child's handlers do not keep this manager alive.
  std::weak_ptr<ProgressManager> self = weak_from_this();
  if (!ignoreMinorProgress_) {
    child->addProgressHandler([self, key](double childRate) {
      if (auto parent = self.lock()) parent->progress(key, childRate);
    });
  }
  // Takes over what the child reached before its handler was added.
  progress(key, child->rate());
  child->waitCompleteImpl().addCompleteHandler([self, key] {
    if (auto parent = self.lock()) parent->complete(key);
  });
}

jp::tenu::kabo::core::handler::CancelKeyPtr ProgressManager::addProgressHandler(std::function<void(double)> listener) {
  return progressDispatcher_.add(std::move(listener));
}

}  // namespace vavuzav::common::progress

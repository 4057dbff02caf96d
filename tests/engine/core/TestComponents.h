#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <string>
#include <vector>

namespace enginetest {

// Every moment of every Recorder, as "<object>.<moment>", in the order they ran.
std::vector<std::string>& Moments();

// Records its moments; optional hooks let a test act from inside one.
class Recorder : public engine::Component {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    std::function<void(Recorder&)> onUpdate;

private:
    void Record(const char* moment) { Moments().push_back(Object().Name() + "." + moment); }
};

// A component with one field of every kind and a few operations, registered as "Probe".
class Probe : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 1.0f;
    std::string label;
    engine::Vector2 offset;
    engine::Color tint;
    std::string picture;
    engine::Weak<engine::GameObject> target;
    engine::Weak<Probe> other;
    std::vector<float> weights;
    std::vector<std::string> words;
    std::vector<engine::Weak<engine::GameObject>> items;
    std::vector<engine::OperationCall> onClick;

    // What Awake saw: fields and references from data must be in place by then.
    bool targetAtAwake = false;
    int countAtAwake = -1;
    void Awake() override {
        targetAtAwake = target.Get() != nullptr;
        countAtAwake = count;
    }

    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Add(int n) {
        count += n;
        calls.push_back("Add");
    }
    void Say(const std::string& s) { calls.push_back("Say:" + s); }
};

// Registers Recorder and Probe (and the old key "OldProbe").
void RegisterTestComponents();

} // namespace enginetest

#pragma once

#include <algorithm>
#include <vector>

/// Hears what a Subject announces.
class Observer {
public:
    virtual void onNotify(int event, int value) = 0;

protected:
    ~Observer() = default;
};

/// An ordered list of observers, which it does not own. During a notification an observer may add and remove
/// observers: one that was removed is not called any more, and one that was added waits for the next notification.
class Subject {
public:
    void AddObserver(Observer* observer) { m_observers.push_back(observer); }

    /// Removes the first entry of that observer.
    void DelObserver(Observer* observer)
    {
        if (const auto found = std::ranges::find(m_observers, observer); found != m_observers.end())
            m_observers.erase(found);
    }

    void NotifyObserver(int event, int value)
    {
        for (Observer* observer : std::vector(m_observers)) {
            if (observer && std::ranges::count(m_observers, observer) > 0)
                observer->onNotify(event, value);
        }
    }

private:
    std::vector<Observer*> m_observers;
};

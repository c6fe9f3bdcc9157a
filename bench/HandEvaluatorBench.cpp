/*
 * Measures how many seven-card hands a second two evaluator functions get through. Each run deals
 * its table of hands before the timed loop and then goes round it, so shuffling is not in the
 * figure.
 */
#include "bench/Measure.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "table/rules/HandEvaluator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace bench {
namespace {

using SevenCards = std::array<POKERCARD, 7>;

/// Enough different hands that the branch predictor cannot learn them.
std::vector<SevenCards> randomHands()
{
    std::vector<POKERCARD> deck = rules::fullDeck();
    // The fixed seed deals both functions the same hands, so their figures can be compared.
    std::mt19937 generator(1);
    std::vector<SevenCards> hands(1 << 16);
    for (SevenCards& hand : hands) {
        std::ranges::shuffle(deck, generator);
        std::copy_n(deck.begin(), hand.size(), hand.begin());
    }
    return hands;
}

template <auto evaluate>
void sevenCards(benchmark::State& state)
{
    const auto hands = randomHands();
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(hands[next++ % hands.size()]));
}

} // namespace

void measureHandEvaluator()
{
    printNote(loopNote());
    // One iteration is one hand, timed in milliseconds: 0.0002 ms gives 1e-3 / 0.0002 = 5 million
    // a second.
    const auto millionsASecond = [](auto function) { return 1e-3 / timeIterations(function); };
    printFigure("seven cards: strength", millionsASecond(sevenCards<rules::handStrength>), "M/s", atLeast(3));
    printFigure("seven cards: strength and best five", millionsASecond(sevenCards<rules::bestHand>), "M/s", atLeast(3));
}

} // namespace bench

// The game reads the lobby's layout at start-up, so the file must exist before the lobby does.
import { layout } from '#kit';

export default layout('SumHallScene.json', []);

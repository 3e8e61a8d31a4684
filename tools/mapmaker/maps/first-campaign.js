import { drawFromSketch } from '../sketch.js';

// One island, so that a newcomer never needs a ship. The gold nation has its back to the sea and mild
// neighbours, and the only warlike nation starts at the far end. It is small, so that a first game can be won
// in an evening: four nations on about ninety cells.
export default drawFromSketch({
  width: 16,
  height: 15,
  nations: [
    { color: '#e8bd55', flag: 0, aims: ['AimEconomyPower'], land: [[1.7, '3.4,9.75 3.75,6.75 4.1,4.5'], [1.2, '5,7.1 6.6,7.1']] },
    { color: '#b08fdc', flag: 6, aims: ['AimNeutralState', 'AimEconomyPower'], land: [[1.25, '7.1,3.75 9.75,3']] },
    { color: '#e6dcc3', flag: 9, aims: ['AimAlliedState', 'AimLowTechState'], land: [[1.35, '7.5,7.1 9.75,7.5']] },
    {
      color: '#dd6b62',
      flag: 12,
      aims: ['AimWorldDomination', 'AimMilitaryPower'],
      land: [[1.0, '12,10.5 12.75,7.5 12.4,5.25']],
    },
  ],
  ranges: ['3,10.5 2.6,8.25', '3.75,3.75 4.5,4.5', '8.25,6.75 9.4,6.75', '7.1,3 8.25,3', '12.75,9.75 13.1,8.25'],
  deserts: [[1, '10.5,3 12.4,5.25'], [0.7, '2.6,5.25']],
});
